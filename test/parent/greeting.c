/* SPDX-FileCopyrightText: 2026 libvu developers */
/* SPDX-License-Identifier: MIT */
const char *greeting(void);

const char *greeting(void)
{
	return "installed";
}
