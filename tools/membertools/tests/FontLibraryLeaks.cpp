// The font library keeps the fallback fonts it looked up for a text (a
// grid's picked names measured at their width) in caches it frees only
// at its end: not ours to find at the leak check.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif
