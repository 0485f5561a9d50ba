// BuildPopupScript and BuildLaunchCode of the designer defaults, each beside a memcpy of the
// same number of bytes as its output, so the figures read as a multiple of a bare copy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/launch_code.h"
#include "generator/popup_script.h"

namespace {

using brisklet::generator::BuildLaunchCode;
using brisklet::generator::BuildPopupScript;
using brisklet::generator::LaunchMode;
using brisklet::generator::PopupSettings;

// Each benchmark below starts from these settings, so a builder and its copy baseline work on the
// same input; a value changed here moves both.
PopupSettings designerDefaults() {
  PopupSettings settings;
  settings.FunctionName = "tovaPopup";
  settings.WindowName = "tovaWindow";
  settings.PopupUrl = "http://";
  settings.DemoAddress = "about:blank";
  settings.WidthText = "300";
  settings.HeightText = "400";
  settings.TopText = "100";
  settings.LeftText = "100";
  settings.Mode = LaunchMode::StandardLink;
  return settings;
}

// Both buffers are allocated and filled before the loop, so only the copy itself is timed.
void memcpyOf(benchmark::State& state, std::size_t bytes) {
  const std::vector<char> source(bytes, 'x');
  std::vector<char> target(bytes);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), bytes);
    // Nothing reads target afterwards, so without this call and the clobber after it the compiler
    // could drop the copy altogether.
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  // The total covers the whole run: 1000 iterations of 500 bytes would be reported as 500000
  // bytes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_BuildPopupScript(benchmark::State& state) {
  const PopupSettings settings = designerDefaults();
  std::size_t bytes = 0;
  for (auto _ : state) {
    // The string is built and destroyed inside the loop, so any allocation it needs counts in the
    // figure, whereas the memcpy baseline reuses its buffers.
    std::string script = BuildPopupScript(settings, "no");
    bytes = script.size();
    benchmark::DoNotOptimize(script.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_MemcpyScriptBytes(benchmark::State& state) {
  // The script is built once, before the timed loop, only for its length; the "no" must match the
  // one in BM_BuildPopupScript or the byte counts may differ.
  memcpyOf(state, BuildPopupScript(designerDefaults(), "no").size());
}

void BM_BuildLaunchCode(benchmark::State& state) {
  const PopupSettings settings = designerDefaults();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string snippet = BuildLaunchCode(settings);
    bytes = snippet.size();
    benchmark::DoNotOptimize(snippet.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_MemcpyLaunchBytes(benchmark::State& state) {
  memcpyOf(state, BuildLaunchCode(designerDefaults()).size());
}

// An ordinary address with a query, and one with every character the builders escape.
void BM_BuildLaunchCodeAddress(benchmark::State& state, const char* address) {
  // A non-const copy, so that only the address departs from the defaults.
  PopupSettings settings = designerDefaults();
  settings.PopupUrl = address;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string snippet = BuildLaunchCode(settings);
    bytes = snippet.size();
    benchmark::DoNotOptimize(snippet.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(BM_BuildLaunchCodeAddress, query,
                  "https://www.example.org/catalogue/page.html?item=12&colour=blue#top");
// C++ turns \" into a plain quote and \r\n into a real carriage return and line feed, while %27
// and &#39; reach the builder as literal text.
BENCHMARK_CAPTURE(BM_BuildLaunchCodeAddress, escaped,
                  "https://www.example.org/it's/\"a\"/<b>%27&#39;?x=1&amp;y\r\n");

BENCHMARK(BM_BuildPopupScript);
BENCHMARK(BM_MemcpyScriptBytes);
BENCHMARK(BM_BuildLaunchCode);
BENCHMARK(BM_MemcpyLaunchBytes);

}  // namespace

// Supplies main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
