"""Every end-to-end journey, in the order they run."""
from command_line_scenarios import COMMAND_LINE
from deployment_scenarios import DEPLOYMENT
from dialog_scenarios import DIALOG
from driver_scenarios import DRIVER
from startup_scenarios import START_UP

SCENARIOS = DRIVER + START_UP + DIALOG + COMMAND_LINE + DEPLOYMENT
