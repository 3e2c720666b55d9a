// SPDX-FileCopyrightText: 2026 libvu developers
// SPDX-License-Identifier: MIT
// vu_esetenv against a plain setenv, case by case and at several environment
// sizes, with the ratio of their median times at the end.
#include "vu.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

struct PlainSetenv {
	static constexpr const char *name = "setenv";
	void operator()(const char *var, const char *val, int rewrite) const
	{
		benchmark::DoNotOptimize(setenv(var, val, rewrite));
	}
};

struct Esetenv {
	static constexpr const char *name = "vu_esetenv";
	void operator()(const char *var, const char *val, int rewrite) const { vu_esetenv(var, val, rewrite); }
};

// An environment of exactly `size` variables; the one under test, when set, comes last,
// so that libc walks all the others to find it.
void prepare_environment(int size, bool with_target)
{
	clearenv();
	for (int i = 0; i < size - (with_target ? 1 : 0); i++)
		setenv(("VU_FILL_" + std::to_string(i)).c_str(), "filler value", 1);
	if (with_target)
		setenv("VU_BENCH", "one", 1);
}

template <class Set> void same_value(benchmark::State &state, int size)
{
	prepare_environment(size, true);
	const Set set;
	for (auto _ : state)
		set("VU_BENCH", "one", 1);
}

template <class Set> void alternating_values(benchmark::State &state, int size)
{
	prepare_environment(size, true);
	const Set set;
	const char *const values[] = {"two", "one"};
	unsigned i = 0;
	for (auto _ : state)
		set("VU_BENCH", values[i++ % 2], 1);
}

// Each call adds a variable; the unsetenv that takes it away again is timed with it.
template <class Set> void new_variable(benchmark::State &state, int size)
{
	prepare_environment(size, false);
	const Set set;
	for (auto _ : state) {
		set("VU_BENCH", "one", 1);
		unsetenv("VU_BENCH");
	}
}

using Case = void (*)(benchmark::State &, int);
template <class Set> std::vector<std::pair<const char *, Case>> cases()
{
	return {{"same_value", same_value<Set>}, {"alternating_values", alternating_values<Set>},
		{"new_variable", new_variable<Set>}};
}

// Keeps each benchmark's median time, for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
	std::map<std::string, double> median_ns;

	void ReportRuns(const std::vector<Run> &runs) override
	{
		ConsoleReporter::ReportRuns(runs);
		for (const Run &run : runs)
			if (run.aggregate_name == "median" || (run.aggregate_name.empty() && run.repetitions <= 1))
				median_ns[run.run_name.function_name] = run.GetAdjustedRealTime();
	}
};

} // namespace

int main(int argc, char **argv)
{
	const int sizes[] = {8, 64, 512, 4096};
	std::vector<std::string> names;
	for (int size : sizes) {
		const auto plain = cases<PlainSetenv>();
		const auto ours = cases<Esetenv>();
		for (size_t c = 0; c < plain.size(); c++) {
			const std::string prefix = std::string(plain[c].first) + "/" + std::to_string(size) + "/";
			names.push_back(prefix);
			benchmark::RegisterBenchmark((prefix + PlainSetenv::name).c_str(), plain[c].second, size);
			benchmark::RegisterBenchmark((prefix + Esetenv::name).c_str(), ours[c].second, size);
		}
	}

	// Defaults that make the medians steady; flags given on the command line come later and win.
	std::vector<char *> args = {argv[0]};
	std::string defaults[] = {"--benchmark_repetitions=25", "--benchmark_min_time=0.1",
		"--benchmark_enable_random_interleaving=true", "--benchmark_report_aggregates_only=true", "--benchmark_color=false"};
	for (std::string &d : defaults)
		args.push_back(d.data());
	args.insert(args.end(), argv + 1, argv + argc);
	int args_count = static_cast<int>(args.size());
	benchmark::Initialize(&args_count, args.data());
	if (benchmark::ReportUnrecognizedArguments(args_count, args.data()))
		return 2;

	RatioReporter reporter;
	benchmark::RunSpecifiedBenchmarks(&reporter);
	benchmark::Shutdown();

	std::printf("\n%-24s %6s %12s %14s %8s\n", "ratio of medians: case", "size", "setenv ns", "vu_esetenv ns", "ratio");
	for (const std::string &prefix : names) {
		const auto plain = reporter.median_ns.find(prefix + PlainSetenv::name);
		const auto ours = reporter.median_ns.find(prefix + Esetenv::name);
		if (plain == reporter.median_ns.end() || ours == reporter.median_ns.end())
			continue;
		const std::string label = prefix.substr(0, prefix.find('/'));
		const std::string size = prefix.substr(label.size() + 1, prefix.size() - label.size() - 2);
		std::printf("ratio %-18s %6s %12.2f %14.2f %8.3f\n", label.c_str(), size.c_str(), plain->second,
			ours->second, ours->second / plain->second);
	}
	return 0;
}
