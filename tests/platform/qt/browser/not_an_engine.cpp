// Stand-ins for a broken engine library: one without the entry, one whose entry refuses the
// program's interface version (a library left from another version of the program).
#include <QtGlobal>

#ifdef WITH_ENTRY
extern "C" Q_DECL_EXPORT void* brisklet_web_engine(int /*interfaceVersion*/) { return nullptr; }
#else
extern "C" Q_DECL_EXPORT int brisklet_something_else() { return 1; }
#endif
