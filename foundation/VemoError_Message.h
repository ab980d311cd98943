// VemoError_Message: the replaceable error hook a client may install, with a quit and a
// message callback, and a one-shot latch that keeps the first error text. No processing
// stage reports through it.
#pragma once

#include "foundation/VemoError.h"
#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoError_Message {
 public:
  VemoError_Message() = default;
  VemoError_Message(const VemoError_Message&) = default;
  VemoError_Message& operator=(const VemoError_Message&) = default;
  virtual ~VemoError_Message() = default;

  // Stores the hook instance unchecked; the library never calls through it.
  static void SetMessageInstance(VemoError_Message* instance);
  static void SetERROR(VemoError& error);  // does nothing
  static void MESSAGE();                   // does nothing

 protected:
  // Keeps the first error only: later calls change nothing. At most 1024 characters are
  // copied and the kept text is always terminated.
  static void CopyERROR(VemoError& error);

  virtual void QuitFunc();
  virtual void MessageFunc(const char* text);

 private:
  friend struct VemoError_MessageTestAccess;

  static VemoError_Message* gMessage;
  static VemoError_Message gDummy;
  static VemoError gError;
  static bool gEnable;
};
