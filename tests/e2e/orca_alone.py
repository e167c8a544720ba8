#!/usr/bin/python3
"""Runs the screen reader Orca as `orca ARGS...` would, alone in its own
session: it neither stops nor is stopped by another Orca of the same user.
Orca's --replace kills every process of the user named "orca", and without
it Orca refuses to start beside one, so two tests running at once (or a
test beside the user's own Orca) would end each other. Here Orca keeps the
name of its Python interpreter and sees no other Orca.

  orca_alone.py ARGS...
"""
import importlib.machinery
import importlib.util
import sys

loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(launcher)
launcher.setProcessName = lambda name: None
launcher.otherOrcas = lambda: []
sys.argv[0] = "orca"
sys.exit(launcher.main())
