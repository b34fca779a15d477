#pragma once
// Numbers written into the play-by-play without the C library's formatter: every play writes
// a dozen of them, and a quick game is mostly plays. Each writes at `out` and returns the end
// of what it wrote; none writes a terminator. `out` needs room for 11 characters.

// The number as "%d" writes it.
char* PutInt(char* out, int value);
// The number as "%02d" writes it: 0-9 with a leading zero, anything else as PutInt.
char* PutTwoDigits(char* out, int value);
