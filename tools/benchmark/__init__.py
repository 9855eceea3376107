"""The benchmark: linkprep.exe against the least a program must do for the
same work, side by side under one warm Wine machine. See tools/bench."""
