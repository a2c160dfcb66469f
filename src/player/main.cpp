/*
 * Hands the command line to RunPlayer and returns its exit code.
 */
#include "player/player.h"

int main(int argc, char** argv) { return brenix::RunPlayer(argc, argv); }
