"""Registry values of a fixture, and the .reg file that imports them."""
from dataclasses import dataclass

HIVES = {
    "HKLM": "HKEY_LOCAL_MACHINE",
    "HKCU": "HKEY_CURRENT_USER",
    "HKCR": "HKEY_CLASSES_ROOT",
    "HKU": "HKEY_USERS",
}


class ExpandString(str):
    """A REG_EXPAND_SZ value: a string with %VARIABLES%."""


@dataclass
class RegistryValue:
    key: str
    name: str | None  # None: the key alone, without a value
    data: str | int | None = None  # an int is a DWORD


def _reg_string(text: str) -> str:
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def _reg_data(data: str | int) -> str:
    if isinstance(data, int):
        return f"dword:{data:08x}"
    if isinstance(data, ExpandString):
        return "hex(2):" + ",".join(f"{byte:02x}" for byte in (data + "\0").encode("utf-16-le"))
    return _reg_string(data)


def reg_file(values: list[RegistryValue]) -> str:
    """The values as one .reg file (to be saved as UTF-16), grouped by key in
    the order first named."""
    keys: dict[str, list[RegistryValue]] = {}
    for value in values:
        hive, _, rest = value.key.partition("\\")
        keys.setdefault(HIVES.get(hive.upper(), hive) + "\\" + rest, []).append(value)
    out = ["Windows Registry Editor Version 5.00", ""]
    for key, key_values in keys.items():
        out.append(f"[{key}]")
        for value in (value for value in key_values if value.name is not None):
            name = "@" if value.name == "@" else _reg_string(value.name)
            out.append(f"{name}={_reg_data(value.data)}")
        out.append("")
    return "\r\n".join(out)
