#!/usr/bin/python3
# Runs Orca for the end-to-end test: without its search for other Orcas of the user (which would find and refuse,
# or with --replace kill, a screen reader the user runs), with its debug file written line by line, and with a
# short timer so that the main loop notices TERM.
import builtins
import importlib.machinery
import importlib.util
import sys

from gi.repository import GLib

loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
found = importlib.util.spec_from_loader("orca_launcher", loader)
launcher = importlib.util.module_from_spec(found)
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
launcher.open = lambda name, mode="r": builtins.open(name, mode, buffering=1)
GLib.timeout_add(200, lambda: True)
sys.argv[0] = "orca"
sys.exit(launcher.main())
