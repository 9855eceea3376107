// A library named like the product's component library that exports
// something else: the program must report the missing function.
extern "C" __declspec(dllexport) long __stdcall SomethingElse(long flag) { return flag; }
