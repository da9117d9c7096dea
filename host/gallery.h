#pragma once

#include "host/host.h"

namespace standin {

/// The `main` of a program example_NAME: writes the chart or drawing area that `draw` returns as NAME.png, NAME.svg
/// and NAME.pdf into the folder given as the first argument. Fails if a file is not written or an object leaks.
int runExample(int argc, char** argv, Value (*draw)(Host& host));

}  // namespace standin
