// The ending suite: long loops of starts and ends of the program, and sound
// against an audio server that comes and goes. Its entry runs the child
// modes of this executable.
#pragma once

#include <QString>

namespace ending_test {

// This executable, for the children it runs of itself.
QString self();
// Child mode "player" (audio_server_test.cpp).
int runPlayer(int argc, char** argv);

}  // namespace ending_test
