"""Every end-to-end journey, in the order they run."""
from command_line_scenarios import COMMAND_LINE
from deployment_scenarios import DEPLOYMENT
from dialog_scenarios import DIALOG
from driver_scenarios import DRIVER
from excel_scenarios import EXCEL
from help_scenarios import HELP_SCENARIOS
from hardening_scenarios import HARDENING
from link_scenarios import LINKS
from plugin_scenarios import PLUGINS
from powerpoint_scenarios import POWERPOINT
from remove_all_scenarios import REMOVE_ALL
from startup_scenarios import START_UP
from trust_scenarios import TRUST

SCENARIOS = (DRIVER + START_UP + DIALOG + COMMAND_LINE + EXCEL + POWERPOINT + PLUGINS +
             REMOVE_ALL + DEPLOYMENT + HELP_SCENARIOS + HARDENING + LINKS + TRUST)
