/* Test helper for Windows: holds a file open, as an editor or a running game might, until
   its standard input closes. It shares reading and writing but not deleting or renaming.
   Usage: hold_open FILE   (prints "ready" once the file is open) */
#include <stdio.h>
#include <windows.h>

int main(int argc, char **argv) {
    if (argc != 2)
        return 2;
    HANDLE file = CreateFileA(argv[1], GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    puts("ready");
    fflush(stdout);
    while (getchar() != EOF) {
    }
    CloseHandle(file);
    return 0;
}
