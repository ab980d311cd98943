/*
 * The statics start with the hook on a do-nothing instance and the latch open; CopyERROR keeps
 * only the first text, and the callbacks do nothing.
 */
#include "foundation/VemoError_Message.h"

VemoError_Message VemoError_Message::gDummy;
VemoError_Message* VemoError_Message::gMessage = &VemoError_Message::gDummy;
VemoError VemoError_Message::gError;
bool VemoError_Message::gEnable = false;

void VemoError_Message::SetMessageInstance(VemoError_Message* instance) { gMessage = instance; }

void VemoError_Message::SetERROR(VemoError&) {}

void VemoError_Message::MESSAGE() {}

void VemoError_Message::CopyERROR(VemoError& error) {
  if (gEnable) {
    return;
  }
  gEnable = true;
  unsigned long k = 0;
  // The k + 1 bound leaves room for the terminator, so a full 1024-character text keeps 1023
  // characters.
  for (; k + 1 < VemoError::NumText && error.Text[k] != '\0'; ++k) {
    gError.Text[k] = error.Text[k];
  }
  gError.Text[k] = '\0';
}

void VemoError_Message::QuitFunc() {}

void VemoError_Message::MessageFunc(const char*) {}
