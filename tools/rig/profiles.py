r"""User profiles in the two layouts a Windows machine has them.

new (Vista and later, the default): C:\users holds the current user's
profile, Default (hidden), Public, and the hidden links All Users to
C:\ProgramData (hidden) and Default User to Default; C:\Documents and Settings
links to C:\users.
old (2000 and XP): C:\Documents and Settings holds the current user's
profile, All Users and Default User (hidden); the user's application data is
"Application Data" in the profile.

Wine 8 cannot make a junction: FSCTL_SET_REPARSE_POINT fails with
ERROR_NOT_SUPPORTED, CreateSymbolicLinkW returns success and makes nothing,
mklink /J fails. It lists a Unix symbolic link to a folder as a folder with
FILE_ATTRIBUTE_REPARSE_POINT, though with no reparse tag, and a link's DOS
attributes are those of its target: the links are relative Unix links (they
stay right in a cloned machine) and show hidden because their targets are,
never system. Wine's own C:\users stays in a machine of the old layout: the
system looks for profiles in C:\Documents and Settings only.
"""
import getpass
import os
import shutil
from typing import TYPE_CHECKING

from .registry_file import ExpandString, RegistryValue

if TYPE_CHECKING:
    from .wine import Prefix

USER = getpass.getuser()
LAYOUTS = ("new", "old")
PROFILES_FOLDER = {"new": r"C:\users", "old": r"C:\Documents and Settings"}
APP_DATA = {"new": r"AppData\Roaming", "old": "Application Data"}
LOCAL_APP_DATA = {"new": r"AppData\Local", "old": r"Local Settings\Application Data"}

# Wine gives its one user this security id.
USER_SID = "S-1-5-21-0-0-0-1000"
PROFILE_LIST_KEY = r"HKLM\Software\Microsoft\Windows NT\CurrentVersion\ProfileList"
USER_SHELL_FOLDERS_KEY = (r"HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer"
                          r"\User Shell Folders")

# The new layout's links (Windows paths below C:\) and their targets.
NEW_LINKS = {r"users\All Users": r"..\ProgramData",
             r"users\Default User": "Default",
             "Documents and Settings": "users"}
DEFAULT_PROFILE = r"C:\users\Default"


def profile_folder(layout: str, user: str = USER) -> str:
    return PROFILES_FOLDER[layout] + "\\" + user


def app_data(layout: str = "new", user: str = USER) -> str:
    """A user's application-data folder (CSIDL_APPDATA)."""
    return profile_folder(layout, user) + "\\" + APP_DATA[layout]


def _make_profile(prefix: "Prefix", layout: str, user: str) -> None:
    for tail in (APP_DATA[layout], LOCAL_APP_DATA[layout]):
        prefix.unix_path(profile_folder(layout, user) + "\\" + tail).mkdir(parents=True,
                                                                           exist_ok=True)


def _hide(prefix: "Prefix", folder: str) -> None:
    prefix.run(["attrib", "+h", folder], check=True)


def lay_new_layout(prefix: "Prefix") -> None:
    """What the new layout adds to the folders Wine makes; once, in the template."""
    _make_profile(prefix, "new", "Default")
    for link, target in NEW_LINKS.items():
        os.symlink(target.replace("\\", "/"), prefix.unix_path("C:\\" + link))
    _hide(prefix, r"C:\ProgramData")
    _hide(prefix, DEFAULT_PROFILE)


def _old_layout_registry() -> list[RegistryValue]:
    profiles = "%SystemDrive%\\Documents and Settings"
    return [
        RegistryValue(PROFILE_LIST_KEY, "ProfilesDirectory", ExpandString(profiles)),
        RegistryValue(PROFILE_LIST_KEY, "AllUsersProfile", "All Users"),
        RegistryValue(PROFILE_LIST_KEY, "DefaultUserProfile", "Default User"),
        RegistryValue(PROFILE_LIST_KEY + "\\" + USER_SID, "ProfileImagePath",
                      ExpandString(profiles + "\\" + USER)),
        RegistryValue(USER_SHELL_FOLDERS_KEY, "AppData",
                      ExpandString("%USERPROFILE%\\" + APP_DATA["old"])),
        RegistryValue(USER_SHELL_FOLDERS_KEY, "Local AppData",
                      ExpandString("%USERPROFILE%\\" + LOCAL_APP_DATA["old"])),
    ]


def lay_profiles(prefix: "Prefix", layout: str, others: list[str]) -> list[RegistryValue]:
    """Lays a machine's profiles onto a clone of the template and returns the
    registry values the layout needs. A machine of the old layout must be
    restarted after they are imported: Wine finds the user's folders when its
    session starts."""
    if layout == "new":
        for user in others:
            _make_profile(prefix, "new", user)
        return []
    for link in NEW_LINKS:
        prefix.unix_path("C:\\" + link).unlink()
    # The clone's own hard links go; the template keeps its files.
    shutil.rmtree(prefix.unix_path(DEFAULT_PROFILE))
    prefix.unix_path(profile_folder("old", "All Users") + "\\" + APP_DATA["old"]).mkdir(
        parents=True)
    for user in [USER, "Default User", *others]:
        _make_profile(prefix, "old", user)
    _hide(prefix, profile_folder("old", "Default User"))
    return _old_layout_registry()
