/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
/*
 * Loaded by a qemu-user, prints the plugin API version that it runs plugins
 * of, and ends it there, before it opens a program. That version must be the
 * header's: bench/insn-plugin.c declares it, and is built against this header.
 */
#include <qemu-plugin.h>

#include <stdio.h>
#include <stdlib.h>

QEMU_PLUGIN_EXPORT int qemu_plugin_version = QEMU_PLUGIN_VERSION;

QEMU_PLUGIN_EXPORT int qemu_plugin_install(qemu_plugin_id_t id, const qemu_info_t *info, int argc, char **argv)
{
	(void)id;
	(void)argc;
	(void)argv;
	if (info->version.cur != QEMU_PLUGIN_VERSION) {
		fprintf(stderr, "plugin-version: the header is of plugin API %d, the emulator's is %d\n",
			QEMU_PLUGIN_VERSION, info->version.cur);
		exit(1);
	}
	printf("%d\n", info->version.cur);
	exit(fflush(stdout) == 0 ? 0 : 1);
}
