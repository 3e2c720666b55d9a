// SPDX-FileCopyrightText: 2026 libvu developers
// SPDX-License-Identifier: MIT
// A model check: thousands of random calls, each followed by a comparison of
// the environment with a map that says what it must hold. The seed is fixed
// unless VU_MODEL_SEED names another, or is "random".
#include "vu.h"

#include "harness.h"

#include <cinttypes>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

extern char **environ;

namespace {

using Env = std::map<std::string, std::string>;

// Names collide often, and some hold bytes that no sane program would use.
const std::vector<std::string> kNames = {
	"VU_M", "vu_m", "VU_M2", "VU_M_A_LONGER_NAME", "x", "_", "\x01\x02", "\x7f",
	"\xc3\xa9t\xc3\xa9", "\xff\xfe", "tab\tname", "new\nline", "sp ace", "%s%n"};
// setenv rejects each of these; each with the name as the failure line shows it.
struct Rejected {
	std::string name, shown;
};
const std::vector<Rejected> kRejectedNames = {
	{"", ""}, {"=", "="}, {"a=b", "a=b"}, {"=lead", "=lead"}, {"trail=", "trail="}, {"\xff=", "\\xff="}};
const std::vector<std::string> kValues = {
	"", "v", "=", "a=b=c", "\x01\xff", "with spaces", "\n", "%s", std::string(300, 'L')};
const std::vector<int> kRewrites = {0, 1, 2, -1, INT_MIN, INT_MAX};

constexpr int kCalls = 4000;
constexpr unsigned kOneRejectedIn = 40;
constexpr std::uint64_t kSeed = 1;

// An outcome of the harness, freed with it.
struct Outcome : harness_outcome {
	Outcome() : harness_outcome() {}
	Outcome(const Outcome &) = delete;
	Outcome &operator=(const Outcome &) = delete;
	~Outcome() { harness_outcome_free(this); }
};

// A C++ body, called by the harness's C in the child. No exception may leave
// it: one ends the child as a harness fault.
const char *call_body(const void *arg)
{
	static std::string report;
	try {
		report = (*static_cast<const std::function<std::string()> *>(arg))();
	} catch (const std::exception &e) {
		harness_fault((std::string("an exception left the body: ") + e.what()).c_str());
	} catch (...) {
		harness_fault("an exception of unknown type left the body");
	}
	return report.c_str();
}

void run_in_child(const std::function<std::string()> &body, Outcome &o)
{
	harness_run(call_body, &body, &o);
}

std::string shown(const std::string &s)
{
	std::string q = "\"";
	for (char ch : s) {
		const auto c = static_cast<unsigned char>(ch);
		if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
			q += static_cast<char>(c);
		} else {
			char esc[8];
			std::snprintf(esc, sizeof esc, "\\x%02x", c);
			q += esc;
		}
	}
	return q + "\"";
}

Env snapshot()
{
	Env env;
	for (char **e = environ; *e != nullptr; e++) {
		const char *eq = std::strchr(*e, '=');
		if (eq != nullptr)
			env.emplace(std::string(*e, static_cast<size_t>(eq - *e)), eq + 1);
	}
	return env;
}

std::string difference(const Env &want, const Env &got)
{
	std::string d;
	for (const auto &[name, value] : want) {
		auto it = got.find(name);
		if (it == got.end())
			d += " lost " + shown(name) + ";";
		else if (it->second != value)
			d += " " + shown(name) + " is " + shown(it->second) + ", not " + shown(value) + ";";
	}
	for (const auto &[name, value] : got)
		if (want.count(name) == 0)
			d += " unexpected " + shown(name) + "=" + shown(value) + ";";
	return d;
}

// Returns an empty string, or what went wrong first.
std::string run_model(std::uint64_t seed)
{
	std::mt19937_64 rng(seed);
	auto pick = [&rng](const auto &pool) -> const auto & { return pool[static_cast<size_t>(rng() % pool.size())]; };
	Env model = snapshot();
	for (int i = 0; i < kCalls; i++) {
		const std::string &val = pick(kValues);
		const int rewrite = pick(kRewrites);
		const std::string call = "call " + std::to_string(i) + " (rewrite " + std::to_string(rewrite) + ", value " + shown(val) + ")";
		if (rng() % kOneRejectedIn == 0) {
			const Rejected &rejected = pick(kRejectedNames);
			Outcome o;
			run_in_child([&] {
				vu_esetenv(rejected.name.c_str(), val.c_str(), rewrite);
				return std::string();
			}, o);
			if (!o.exited || o.status != 1 || o.returned || o.out.len != 0 ||
			    std::string(o.err.data, o.err.len) != std::string(harness_program) + ": failed setting environment variable " + rejected.shown + "\n")
				return call + " with rejected name " + shown(rejected.name) + ": the child " + harness_ending(&o) +
				       ", stderr " + shown(std::string(o.err.data, o.err.len));
			continue;
		}
		const std::string &name = pick(kNames);
		vu_esetenv(name.c_str(), val.c_str(), rewrite);
		if (rewrite != 0 || model.count(name) == 0)
			model[name] = val;
		const char *got = std::getenv(name.c_str());
		if (got == nullptr || got != model[name])
			return call + " of " + shown(name) + ": getenv gives " + (got ? shown(got) : "null") +
			       ", the model holds " + shown(model[name]);
	}
	std::string d = difference(model, snapshot());
	return d.empty() ? d : "after every call, environ differs from the model:" + d;
}

void model(const void *)
{
	const char *asked = std::getenv("VU_MODEL_SEED");
	std::uint64_t seed = kSeed;
	if (asked != nullptr && std::strcmp(asked, "random") == 0) {
		std::random_device device;
		seed = (std::uint64_t{device()} << 32) | device();
	} else if (asked != nullptr) {
		char *end;
		seed = std::strtoull(asked, &end, 0);
		if (*asked == '\0' || *end != '\0') {
			harness_fail("VU_MODEL_SEED=%s is neither a number nor \"random\"", asked);
			return;
		}
	}
	std::printf("model seed %" PRIu64 "; repeat with VU_MODEL_SEED=%" PRIu64 "\n", seed, seed);
	Outcome o;
	run_in_child([seed] { return run_model(seed); }, o);
	if (o.returned && !o.fault && o.report.len > 0)
		harness_fail("%s; VU_MODEL_SEED=%" PRIu64, o.report.data, seed);
	else if (!harness_expect_returned(&o, ""))
		harness_fail("VU_MODEL_SEED=%" PRIu64, seed);
}

const harness_case cases[] = {{"model", model, nullptr}};

} // namespace

int main(int argc, char **argv)
{
	return harness_main(argc, argv, cases, sizeof cases / sizeof cases[0]);
}
