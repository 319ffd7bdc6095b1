// The POSIX entry point: the arguments are bytes and go to the program as they are.
#include "platform/entry_point.h"

int main(int argc, char** argv) { return dsimplex::portableMain(argc, argv); }
