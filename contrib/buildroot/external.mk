# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
include $(sort $(wildcard $(BR2_EXTERNAL_LIBVU_PATH)/package/*/*.mk))
