#pragma once
// The program's locale is Italian whatever the system's: numbers, dates, sizes and file types in its
// dialogs. Qt reads the system's locale from the environment (LC_ALL, LANGUAGE, ...) when it first needs
// it, from whichever thread, and the C library reads it too; changing the environment while another
// thread may read it is not safe. So it says Italian from before the first thread starts, and is never
// changed again. The programs a move list starts get the user's own (ProgramStart::impostaAmbiente).
namespace LocaleItaliano {
// First thing in main, before the QApplication and anything else that may start a thread.
void imposta();
} // namespace LocaleItaliano
