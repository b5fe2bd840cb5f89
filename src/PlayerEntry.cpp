// The player process.
#include "Main.h"

int main(int argc, char** argv) { return playerMain(argc, argv); }
