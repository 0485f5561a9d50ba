// ReadSettingsText on a hostile settings file of N different keys (a refusal, as none of them is
// a setting) beside the floor, nlohmann's SAX parse of the same text into a handler that keeps
// nothing, and beside the reading the program had before: nlohmann::ordered_json::parse, whose
// object looks every key up among the keys before it.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "generator/settings_file.h"

namespace {

std::string manyKeys(std::int64_t count) {
  std::string text = "{";
  for (std::int64_t i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += "\"k" + std::to_string(i) + "\":0";
  }
  return text + "}";
}

void BM_ReadSettingsText(benchmark::State& state) {
  const std::string text = manyKeys(state.range(0));
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(brisklet::generator::ReadSettingsText(text, "many.json", {}));
      state.SkipWithError("a file of unknown keys was accepted");
    } catch (const brisklet::generator::SettingsFileError& error) {
      benchmark::DoNotOptimize(error.what());
    }
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}

// Every event taken and dropped: what reading the text costs at the least.
struct NothingKept : nlohmann::json_sax<nlohmann::json> {
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
    return false;
  }
};

void BM_SaxParseKeepingNothing(benchmark::State& state) {
  const std::string text = manyKeys(state.range(0));
  for (auto _ : state) {
    NothingKept handler;
    benchmark::DoNotOptimize(nlohmann::json::sax_parse(text.begin(), text.end(), &handler));
  }
}

void BM_OrderedJsonParse(benchmark::State& state) {
  const std::string text = manyKeys(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
}

}  // namespace

BENCHMARK(BM_ReadSettingsText)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaxParseKeepingNothing)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);
// A million keys take minutes this way; two sizes show the growth.
BENCHMARK(BM_OrderedJsonParse)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
