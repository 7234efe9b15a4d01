// Fontconfig (under Pango) keeps its font caches until the process ends, by design; the leak
// checker of sanitizer builds should not report them as ours.
extern "C" const char* __lsan_default_suppressions()
{
	return "leak:libfontconfig.so\n";
}
