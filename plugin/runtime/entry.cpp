/// The library's one export.
extern "C" [[gnu::visibility("default")]] void REALPluginMain(void* (*resolver)(const char* name));

void REALPluginMain(void* (*)(const char*)) {}
