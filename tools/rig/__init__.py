"""The Wine rig: template prefix, fixture machines, Xvfb and the UI driver."""
