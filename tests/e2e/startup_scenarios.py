"""Start-up: the product, its component library, the language."""
from scenario import Run, Scenario, box
from texts import TITLE_EN, TITLE_JA

NO_PRODUCT_EN = """
vida.ini
  [Vida]
  InstType=0
"""

NO_PRODUCT_JA = """
language ja
vida.ini
  [Vida]
  Lang=JPN
"""

PRODUCT = r"""
product C:\Program Files (x86)\Meridon\VELTA\System
components all
vida.ini
  [Vida]
  InstType=0
"""

START_ERROR_EN = "An error occurred during the setup of Application Translation.\r\n"
START_ERROR_JA = "連携翻訳のｾｯﾄｱｯﾌﾟでｴﾗｰが発生しました。\r\n"

START_UP = [
    Scenario("start-up error without the product",
             NO_PRODUCT_EN,
             [Run(boxes=[box(TITLE_EN, START_ERROR_EN + "76 Path not found")],
                  script=["click:OK"])]),
    Scenario("start-up error without the product, in Japanese",
             NO_PRODUCT_JA,
             [Run(boxes=[box(TITLE_JA, START_ERROR_JA + "76 Path not found")],
                  script=["screenshot:startup-error-ja", "click:OK"],
                  screenshots=["startup-error-ja"])]),
    # The language comes from Vida.ini alone, not from the system's locale.
    Scenario("start-up error on a Japanese system without Lang",
             "language ja\n" + NO_PRODUCT_EN,
             [Run(boxes=[box(TITLE_EN, START_ERROR_EN + "76 Path not found")],
                  script=["click:OK"])]),
    Scenario("start-up error without the component library",
             PRODUCT,
             [Run(boxes=[box(TITLE_EN, START_ERROR_EN + "53 File not found: vozazozi.dll")],
                  script=["click:OK"])]),
    # Every component, but none of the applications: the dialog has no row to offer.
    *[Scenario(f"start with every component and no application, library in the {folder}",
               PRODUCT + f"component-library {where}\n",
               [Run(boxes=[box(TITLE_EN, "No application that enables Application Translation "
                                         "setup is installed.\r\n"
                                         "Exiting Application Translation setup.")],
                    script=["click:OK"],
                    exit_code=0)])
      for where, folder in (("program", "program folder"), ("system", "system folder"),
                            ("windows", "Windows system folder"))],
]
