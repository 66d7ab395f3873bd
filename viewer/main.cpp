// Scenova: shows RIPscrip scripts as an EGA screen showed them.
#include <iostream>

#include "viewer/program.h"

int main(int argc, char** argv) { return scenova::runScenova(argc, argv, std::cout, std::cerr); }
