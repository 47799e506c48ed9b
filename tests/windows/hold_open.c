/* Test helper for Windows: holds a file open, as an editor, a virus scanner or a running game
   might. By default it shares reading and writing but not deleting or renaming; with "read" it
   reads and shares reading only; with "all" it reads and shares everything, deleting too. It
   lets go when its standard input closes, or after the given milliseconds.
   Usage: hold_open FILE [readwrite|read|all] [MILLISECONDS]   (prints "ready" once open) */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

int main(int argc, char **argv) {
    if (argc < 2 || argc > 4)
        return 2;
    const char *mode = argc > 2 ? argv[2] : "readwrite";
    const int reader = strcmp(mode, "readwrite") != 0;
    const DWORD share = strcmp(mode, "all") == 0
                            ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE
                        : strcmp(mode, "read") == 0 ? FILE_SHARE_READ
                                                    : FILE_SHARE_READ | FILE_SHARE_WRITE;
    HANDLE file = CreateFileA(argv[1], reader ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE, share,
                              NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    puts("ready");
    fflush(stdout);
    if (argc > 3)
        Sleep((DWORD)atoi(argv[3]));
    else
        while (getchar() != EOF) {
        }
    CloseHandle(file);
    return 0;
}
