// SPDX-FileCopyrightText: 2026 libvu developers
// SPDX-License-Identifier: MIT
#include "child.hpp"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a test body in a forked process and collects what it wrote and how it ended. Three pipes
// carry its stdout, its stderr and the string the body returns. The parent drains all three before
// it reaps the child and decodes the wait status. A failed system call throws in the parent, while
// in the child a failed dup2 or write ends the process with status 126 or 125.
std::string program_short_name;
bool skip_out_of_memory = false;

std::string failure_line(const std::string &shown_name)
{
	return program_short_name + ": failed setting environment variable " + shown_name + "\n";
}

namespace {

void check(bool ok, const char *what)
{
	if (!ok)
		throw std::system_error(errno, std::generic_category(), what);
}

void write_all(int fd, const std::string &data)
{
	for (size_t done = 0; done < data.size();) {
		ssize_t n = write(fd, data.data() + done, data.size() - done);
		if (n < 0 && errno == EINTR)
			continue;
		if (n <= 0)
			_exit(125);
		done += static_cast<size_t>(n);
	}
}

// Reads every pipe to its end at once, so that no child blocks on a full pipe.
void drain(int (&fds)[3], std::string *(&into)[3])
{
	pollfd polls[3];
	for (int i = 0; i < 3; i++)
		polls[i] = {fds[i], POLLIN, 0};
	for (int open = 3; open > 0;) {
		int ready = poll(polls, 3, -1);
		if (ready < 0 && errno == EINTR)
			continue;
		check(ready > 0, "poll");
		for (pollfd &p : polls) {
			if (p.fd < 0 || p.revents == 0)
				continue;
			char buf[4096];
			ssize_t n = read(p.fd, buf, sizeof buf);
			if (n < 0 && errno == EINTR)
				continue;
			check(n >= 0, "read");
			if (n == 0) {
				close(p.fd);
				// poll skips negative descriptors, so the slot stays in place and its index still
				// matches `into`.
				p.fd = -1;
				open--;
			} else {
				into[&p - polls]->append(buf, static_cast<size_t>(n));
			}
		}
	}
}

} // namespace

Outcome run_in_child(const std::function<std::string()> &body)
{
	int out[2], err[2], rep[2];
	check(pipe(out) == 0 && pipe(err) == 0 && pipe(rep) == 0, "pipe");
	// Anything still buffered here would otherwise be written twice, once by the child.
	std::fflush(nullptr);
	pid_t pid = fork();
	check(pid >= 0, "fork");
	if (pid == 0) {
		if (dup2(out[1], STDOUT_FILENO) < 0 || dup2(err[1], STDERR_FILENO) < 0)
			_exit(126);
		for (int fd : {out[0], out[1], err[0], err[1], rep[0]})
			close(fd);
		std::string report = body();
		// The leading R tells an empty report from none: a body that returns "" sends "R", which
		// gives returned true and an empty report.
		write_all(rep[1], "R" + report);
		_exit(0);
	}
	// While the parent held these write ends, drain would never see end of file.
	for (int fd : {out[1], err[1], rep[1]})
		close(fd);

	Outcome o;
	std::string returned;
	int fds[3] = {out[0], err[0], rep[0]};
	std::string *into[3] = {&o.out, &o.err, &returned};
	drain(fds, into);

	int wstatus;
	while (waitpid(pid, &wstatus, 0) < 0)
		check(errno == EINTR, "waitpid");
	o.exited = WIFEXITED(wstatus);
	o.status = o.exited ? WEXITSTATUS(wstatus) : -1;
	o.signal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
	o.returned = !returned.empty();
	if (o.returned)
		o.report = returned.substr(1);
	return o;
}
