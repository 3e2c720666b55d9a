/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
/*
 * A TCG plugin of qemu-user that counts the instructions that the guest
 * executes at each address, and at its exit writes "ADDRESS COUNT" (hex,
 * decimal) for each address executed to the file of its argument out=FILE.
 * bench/count.sh sums them, the whole process's and those within libvu's code,
 * which the guest itself prints: a plugin of this API sees no object.
 * VU_QEMU_PLUGIN_VERSION is the API version of the emulator that runs it, as
 * bench/plugin-version.c reads it, and the header is that emulator's own.
 */
#include <qemu-plugin.h>

#include <inttypes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

QEMU_PLUGIN_EXPORT int qemu_plugin_version = VU_QEMU_PLUGIN_VERSION;

struct address {
	uint64_t vaddr;
	uint64_t executed;
	struct address *next;
};

/* Each address keeps its counter for the whole run, so that a block translated again adds to the same one. */
#define BUCKETS 65536 /* the top 16 bits of a hash */
static struct address *buckets[BUCKETS];
static FILE *out;

static struct address *address(uint64_t vaddr)
{
	struct address **bucket = &buckets[vaddr * UINT64_C(0x9e3779b97f4a7c15) >> 48];
	struct address *a;

	for (a = *bucket; a != NULL; a = a->next)
		if (a->vaddr == vaddr)
			return a;
	a = calloc(1, sizeof *a);
	if (a == NULL) {
		fputs("insn-plugin: out of memory\n", stderr);
		abort();
	}
	a->vaddr = vaddr;
	a->next = *bucket;
	*bucket = a;
	return a;
}

/*
 * Called before each instruction runs, so that an exit from the middle of a
 * block counts what ran. Not an inline add: qemu 9 replaced the one of qemu
 * 7.2 by one on a per-CPU scoreboard, and this call is the same in both APIs,
 * at no cost that a run shows. Atomic, as guest threads run at once.
 */
static void ran(unsigned int vcpu, void *counter)
{
	(void)vcpu;
	__atomic_fetch_add((uint64_t *)counter, 1, __ATOMIC_RELAXED);
}

static void translated(qemu_plugin_id_t id, struct qemu_plugin_tb *tb)
{
	size_t i, n = qemu_plugin_tb_n_insns(tb);

	(void)id;
	for (i = 0; i < n; i++) {
		struct qemu_plugin_insn *insn = qemu_plugin_tb_get_insn(tb, i);

		qemu_plugin_register_vcpu_insn_exec_cb(insn, ran, QEMU_PLUGIN_CB_NO_REGS,
						       &address(qemu_plugin_insn_vaddr(insn))->executed);
	}
}

static void exited(qemu_plugin_id_t id, void *data)
{
	size_t b;
	struct address *a;
	int failed;

	(void)id;
	(void)data;
	for (b = 0; b < BUCKETS; b++)
		for (a = buckets[b]; a != NULL; a = a->next)
			if (a->executed != 0)
				fprintf(out, "%" PRIx64 " %" PRIu64 "\n", a->vaddr, a->executed);
	failed = ferror(out);
	if (fclose(out) != 0 || failed) {
		fputs("insn-plugin: cannot write the counts\n", stderr);
		_exit(1);
	}
}

QEMU_PLUGIN_EXPORT int qemu_plugin_install(qemu_plugin_id_t id, const qemu_info_t *info, int argc, char **argv)
{
	(void)info;
	if (argc != 1 || strncmp(argv[0], "out=", 4) != 0) {
		fputs("usage: -plugin insn-plugin.so,out=FILE\n", stderr);
		return 1;
	}
	out = fopen(argv[0] + 4, "w");
	if (out == NULL) {
		perror(argv[0] + 4);
		return 1;
	}
	qemu_plugin_register_vcpu_tb_trans_cb(id, translated);
	qemu_plugin_register_atexit_cb(id, exited, NULL);
	return 0;
}
