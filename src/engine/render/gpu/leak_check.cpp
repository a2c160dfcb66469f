// Closing a window unloads the graphics driver, and what the driver's globals pointed at then looks leaked. While leaks
// are being checked, libraries therefore stay loaded, which hides none of our own.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
extern "C" int dlclose(void*) { return 0; }
#endif
#endif
