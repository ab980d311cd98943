// Library enable object: builds, publishes and releases the Bernstein tables.
#include "sdk/VemoSDK_Enable.h"

// The tables are published only once they are built, so a failed allocation leaves
// gVemoTessUtil as it was.
VemoSDK_Enable_Impl::VemoSDK_Enable_Impl() : m_tessUtil(new VemoTessUtil()) {
  gVemoTessUtil = m_tessUtil;
}

// A newer enable object may have published its own tables since; those stay published.
VemoSDK_Enable_Impl::~VemoSDK_Enable_Impl() {
  if (gVemoTessUtil == m_tessUtil) gVemoTessUtil = nullptr;
  delete m_tessUtil;
}

VemoSDK_Enable::VemoSDK_Enable() : m_impl(new VemoSDK_Enable_Impl()) {}

VemoSDK_Enable::VemoSDK_Enable(const VemoSDK_Enable&) : m_impl(new VemoSDK_Enable_Impl()) {}

VemoSDK_Enable& VemoSDK_Enable::operator=(const VemoSDK_Enable&) { return *this; }

VemoSDK_Enable::~VemoSDK_Enable() { delete m_impl; }
