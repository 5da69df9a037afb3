// Qt is built without frame pointers, so the leak check's fast unwinding stops at Qt's first
// frame, and a suppression that names a Qt function never matches. Offscreen test programs
// unwind in full: it costs them little. On a display it would unwind every allocation of
// Mesa's software GL too, and a GL test would take fifty times as long.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
