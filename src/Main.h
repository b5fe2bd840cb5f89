// Process start-up: the command line, the registration with the server and
// the signal loop.
#ifndef KESTADUN_MAIN_H
#define KESTADUN_MAIN_H

// Checks what the command line asks before anything is sent: the own uniform
// number (a last argument that begins with a digit, or the value of
// "--reconnect") must be 1 to 11, and the reconnect value digits only, since
// it goes into a server command as it stands. Returns false with a one-line
// reason in `why` otherwise.
bool checkArguments(int argc, char** argv, char* why, int whySize);

// Everything before the signal loop: the arguments checked, the own uniform
// number stored, the link opened, the named and default files read and the
// registration sent (the ear setting waits for its reply). 0 when the
// registration is sent, else the exit status.
int startUp(int argc, char** argv);

// The whole process: start-up, then the signal loop until the server falls
// silent or refuses the registration. Returns the exit status.
int playerMain(int argc, char** argv);

// Builds every long-lived object anew, in construction order, as a fresh
// process has them (for replaying a recording more than once, and for tests).
void rebuildGlobals();

#endif
