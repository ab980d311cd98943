// Symbol visibility of the Orvalt_SDK shared library: the library is built with hidden
// visibility, so every exported class carries ORVALT_SDK_API, and the few internal
// operations of an exported class carry ORVALT_SDK_LOCAL.
#pragma once

#if defined(_WIN32)
#if defined(ORVALT_SDK_BUILDING)
#define ORVALT_SDK_API __declspec(dllexport)
#else
#define ORVALT_SDK_API __declspec(dllimport)
#endif
#define ORVALT_SDK_LOCAL
#else
#define ORVALT_SDK_API __attribute__((visibility("default")))
#define ORVALT_SDK_LOCAL __attribute__((visibility("hidden")))
#endif
