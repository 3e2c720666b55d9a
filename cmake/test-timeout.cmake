# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
# The seconds after which a test of the library's suite, or a check of the
# suite's project (scripts/suite), fails if it has not ended: a guard against a
# hang, on a small machine that runs several at once. A check that needs more
# names its own there, with its reason.
set(VU_TEST_TIMEOUT 600)
