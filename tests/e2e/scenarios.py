"""Every end-to-end journey, in the order they run."""
from command_line_scenarios import COMMAND_LINE
from dialog_scenarios import DIALOG
from driver_scenarios import DRIVER
from plugin_scenarios import PLUGINS
from startup_scenarios import START_UP

SCENARIOS = DRIVER + START_UP + DIALOG + COMMAND_LINE + PLUGINS
