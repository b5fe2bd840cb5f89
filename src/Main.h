// Process start-up: the command line, the registration with the server and
// the signal loop.
#ifndef KESTADUN_MAIN_H
#define KESTADUN_MAIN_H

const int HOST_NAME_MAX_CHARS = 29;
const int RECONNECT_MAX_CHARS = 28;
const int PLAYER_CONF_PATH_MAX_CHARS = 149;

// Exit statuses.
const int EXIT_BAD_ARGUMENTS = 2;
const int EXIT_NO_LINK = 1;

// Checks what the command line asks before anything is sent: the own uniform
// number (a last argument that begins with a digit, or the value of
// "--reconnect") must be 1 to 11, and the reconnect value digits only.
// Returns false with a one-line reason in `why` otherwise.
bool checkArguments(int argc, char** argv, char* why, int whySize);

// The whole process: start-up, registration, the signal loop. Returns the
// exit status.
int playerMain(int argc, char** argv);

#endif
