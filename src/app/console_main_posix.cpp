// The POSIX entry point: the arguments are bytes and go to the program as they are.
#include "app/console.h"

int main(int argc, char** argv) { return dsimplex::console::programMain(argc, argv); }
