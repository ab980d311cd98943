// Library enable object: builds, publishes and releases the Bernstein tables.
#include "sdk/VemoSDK_Enable.h"

namespace {

// The implementation object shared by every live enable object, and how many hold it.
VemoSDK_Enable_Impl* gSharedImpl = nullptr;
unsigned long gNumEnable = 0;

// The first enable object builds the tables; a failed allocation leaves the count at zero.
VemoSDK_Enable_Impl* AcquireImpl() {
  if (gNumEnable == 0) gSharedImpl = new VemoSDK_Enable_Impl();
  ++gNumEnable;
  return gSharedImpl;
}

void ReleaseImpl() {
  if (--gNumEnable != 0) return;
  delete gSharedImpl;
  gSharedImpl = nullptr;
}

}  // namespace

// The tables are published only once they are built, so a failed allocation leaves
// gVemoTessUtil as it was.
VemoSDK_Enable_Impl::VemoSDK_Enable_Impl() : m_TessUtil(new VemoTessUtil()) {
  gVemoTessUtil = m_TessUtil;
}

// Another implementation object may have published its own tables since; those stay published.
VemoSDK_Enable_Impl::~VemoSDK_Enable_Impl() {
  if (gVemoTessUtil == m_TessUtil) gVemoTessUtil = nullptr;
  delete m_TessUtil;
}

VemoSDK_Enable::VemoSDK_Enable() : m_Impl(AcquireImpl()) {}

VemoSDK_Enable::VemoSDK_Enable(const VemoSDK_Enable&) : m_Impl(AcquireImpl()) {}

VemoSDK_Enable& VemoSDK_Enable::operator=(const VemoSDK_Enable&) { return *this; }

VemoSDK_Enable::~VemoSDK_Enable() { ReleaseImpl(); }
