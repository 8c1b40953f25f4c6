// The toolkit started without its main loop, for the benchmarks that build
// windows and result pages.
#pragma once

#include <functional>

namespace Bench {

// Starts the toolkit, sends its messages to standard error rather than to a
// dialog nobody answers, runs body and shuts the toolkit down. Returns what
// body returns, or 2 when the toolkit does not start.
int withToolkit(int argc, char** argv, const std::function<int()>& body);

} // namespace Bench
