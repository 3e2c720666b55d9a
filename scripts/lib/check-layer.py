#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 libvu developers
# SPDX-License-Identifier: MIT
"""Runs the named tests of poky's yocto-check-layer on one layer, set up as
yocto-check-layer sets them up: in the build directory $BUILDDIR, whose
bblayers.conf does not list the layer yet, the signatures of every recipe
first if test_signatures is named, then the layer added. Passes only if
every named test ran and passed.

usage: check-layer.py POKY LAYER TEST...   (TEST: common.CommonCheckLayer.test_readme)"""
import logging
import os
import sys

if len(sys.argv) < 4 or any(arg.startswith('-') for arg in sys.argv[1:]) or 'BUILDDIR' not in os.environ:
    print(__doc__.splitlines()[-1], '($BUILDDIR: the build directory)', file=sys.stderr)
    sys.exit(2)
poky, layer_dir, tests = sys.argv[1], sys.argv[2], sys.argv[3:]
sys.path.append(os.path.join(poky, 'scripts', 'lib'))
import scriptpath  # noqa: E402 # poky's, found above
scriptpath.add_oe_lib_path()
scriptpath.add_bitbake_lib_path()
from checklayer import add_layer_dependencies, add_layers, detect_layers, get_signatures  # noqa: E402
from checklayer.context import CheckLayerTestContext  # noqa: E402
from oeqa.utils.commands import get_bb_vars  # noqa: E402

logging.basicConfig(format='%(message)s', level=logging.INFO, stream=sys.stdout)
logger = logging.getLogger('check-layer')
builddir = os.environ['BUILDDIR']
bblayers = os.path.join(builddir, 'conf', 'bblayers.conf')
layers = detect_layers([layer_dir], False)
if len(layers) != 1 or not add_layer_dependencies(bblayers, layers[0], layers, logger):
    sys.exit(f'check-layer: no layer, or its dependencies not in {bblayers}: {layer_dir}')
td = {'bbvars': get_bb_vars(), 'builddir': builddir, 'machines': None}
if any(test.endswith('.test_signatures') for test in tests):
    td['sigs'], td['tunetasks'] = get_signatures(builddir)
if not add_layers(bblayers, layers, logger):
    sys.exit(f'check-layer: {layer_dir} could not be added to {bblayers}')
context = CheckLayerTestContext(td=td, logger=logger, layer=layers[0])
context.loadTests([os.path.join(poky, 'scripts', 'lib', 'checklayer', 'cases')], modules=tests)
result = context.runTests()
print(f'check-layer: {result.testsRun} of the {len(tests)} tests named ran')
sys.exit(0 if result.wasSuccessful() and result.testsRun == len(tests) else 1)
