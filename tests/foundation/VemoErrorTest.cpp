/*
 * Checks that VemoError assignment copies its whole text buffer, and how the static latch and
 * hooks of VemoError_Message behave. A derived struct exposes the class's static members to the
 * tests. The latch test assumes nothing earlier in the process has set the flag.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/VemoError.h"
#include "foundation/VemoError_Message.h"

// Used only for its static functions; no instance of it is made.
struct VemoError_MessageTestAccess : public VemoError_Message {
  static void Copy(VemoError& e) { CopyERROR(e); }
  static const VemoError& Kept() { return gError; }
  static bool Enabled() { return gEnable; }
  static VemoError_Message* Instance() { return gMessage; }
};

TEST(VemoError, AssignmentCopiesTheWholeText) {
  VemoError a;
  std::strcpy(a.Text, "first");
  // The write past the terminator shows that assignment copies the whole buffer, not just the
  // string.
  a.Text[1000] = 'x';
  VemoError b;
  b = a;
  EXPECT_STREQ(b.Text, "first");
  EXPECT_EQ(b.Text[1000], 'x');
  b = b;
  EXPECT_STREQ(b.Text, "first");
  // The test passes only if ASSERT returns on a false condition.
  VemoError::ASSERT(false, __FILE__, __LINE__);
}

// The latch is process-wide and one-shot, so its whole story is told in one test.
TEST(VemoError_Message, CopyErrorKeepsOnlyTheFirstTextBoundedAndTerminated) {
  EXPECT_FALSE(VemoError_MessageTestAccess::Enabled());
  VemoError longText;
  std::memset(longText.Text, 'a', sizeof longText.Text);  // no terminator within 1024
  VemoError_MessageTestAccess::Copy(longText);
  EXPECT_TRUE(VemoError_MessageTestAccess::Enabled());
  const VemoError& kept = VemoError_MessageTestAccess::Kept();
  // The unterminated input is cut to NumText - 1 characters, and the last slot holds the
  // terminator.
  EXPECT_EQ(std::strlen(kept.Text), VemoError::NumText - 1);
  EXPECT_EQ(kept.Text[VemoError::NumText - 1], '\0');

  VemoError second;
  std::strcpy(second.Text, "second");
  VemoError_MessageTestAccess::Copy(second);
  // The second copy is ignored: the kept text still begins with "aaa".
  EXPECT_EQ(std::string(kept.Text, 3), "aaa");
}

TEST(VemoError_Message, HooksAcceptAnyInstance) {
  VemoError_Message* before = VemoError_MessageTestAccess::Instance();
  ASSERT_NE(before, nullptr);
  // SetERROR and MESSAGE must run with no instance set; the earlier instance is then put back for
  // later tests.
  VemoError_Message::SetMessageInstance(nullptr);
  EXPECT_EQ(VemoError_MessageTestAccess::Instance(), nullptr);
  VemoError e;
  VemoError_Message::SetERROR(e);
  VemoError_Message::MESSAGE();
  VemoError_Message::SetMessageInstance(before);
}
