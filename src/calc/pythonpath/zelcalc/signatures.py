"""The spreadsheet functions as Calc knows them: each function's programmatic name (stored in every file that uses
it, so it never changes), the name and description the Function Wizard shows, and its arguments in order. The type
library (IDL) and Calc's add-in configuration are both written from this one table (make_addin.py), so the two
can never disagree on a name or an order."""

# Files store SERVICE + "." + a function's programmatic name.
SERVICE = "org.zelassistant.calc.Functions"
INTERFACE = "org.zelassistant.calc.XFunctions"

# An argument: its name in the type library, the name and description the wizard shows, and its UNO type. "any"
# takes a number, a text or a cell range (as an array) and may be left out; "string" must be given.
VALUES = "A number, or a cell range or an array of numbers: the answer is then an array of the same shape."

# The arguments of both conversions: value, from and to, then the optional ones.
_CONVERSION = [
    ("value", "value", "any", VALUES),
    ("fromUnit", "from", "string", "The unit of the value: psi, kPa, degF, m3/h, Nm3/h, kg/cm2g ..."),
    ("toUnit", "to", "string", "The unit to convert to."),
    ("atm", "atm", "any", "Optional. The atmosphere of a gauge pressure: a pressure with its unit (\"13.9 psia\"), "
                          "or a number in the gauge unit's absolute unit. 1 atm when left out."),
    ("quantityName", "property", "any", "Optional. The property, where the unit alone would name another."),
]

# The fluid and the pipe of both pressure drops (the page's and the line's), and the atmosphere of a gauge unit.
_FLUID = [
    ("flow", "flow", "any", "The flow rate (lb/hr unless flow unit)."),
    ("density", "density", "any", "The density (lb/cft unless density unit)."),
    ("viscosity", "viscosity", "any", "The viscosity (Centipoises unless viscosity unit)."),
]
_PIPE = [
    ("material", "material", "any", "Optional. The pipe material, as the page lists it (Commercial Pipe ...)."),
    ("roughness", "roughness", "any", "Optional. The roughness in feet, with no material or User Defined."),
    ("idUnit", "id unit", "any", "Optional. inches (the default), millimeters ..."),
    ("flowUnit", "flow unit", "any", "Optional. lb/hr (the default), gpm, m3/hr ..."),
    ("densityUnit", "density unit", "any", "Optional. lb/cft (the default), kg/m3 ..."),
    ("viscosityUnit", "viscosity unit", "any", "Optional. Centipoises (the default) ..."),
    ("velocityUnit", "velocity unit", "any", "Optional. ft/s (the default), m/s ..."),
]
_GAUGE_ATM = ("atm", "atm", "any", "Optional. The atmosphere of a gauge pressure unit: a number in its absolute "
                                   "unit, or a pressure with its unit.")

FUNCTIONS = [
    ("convert", "ZEL.CONVERT", "matrix",
     "Converts a value from one unit to another, as zel convert does: the Units page's answer for two of its units, "
     "by the units' definitions for any other.",
     _CONVERSION),
    ("convertExact", "ZEL.CONVERTEXACT", "matrix",
     "Converts a value by the units' definitions alone, as zel convert --exact does: the nearest double, or "
     "rounded to a number of significant digits.",
     [*_CONVERSION[:3],
      ("digits", "digits", "any", "Optional. Significant digits, 1 to 17 (as zel convert --digits). In full when "
                                  "left out."),
      *_CONVERSION[3:]]),
    ("if97", "ZEL.IF97", "matrix",
     "A property of water or steam by IAPWS-IF97 from two of p, T, h, s and x, as zel if97 gives it.",
     [("what", "property", "string", "The property: T, p, h, s, u, v, rho, cp, cv, w (speed of sound), mu, k, x "
                                     "(quality) or region."),
      ("name1", "name1", "string", "The first given: p, T, h, s or x."),
      ("value1", "value1", "any", VALUES),
      ("name2", "name2", "string", "The second given: p, T, h, s or x."),
      ("value2", "value2", "any", VALUES),
      ("unitSystem", "unit system", "any", "Optional. english, si or metric (the Steam page's unit systems) for the "
                                          "values given and the answer. MPa, K, kJ/kg, kJ/kg-K when left out.")]),
    ("steam", "ZEL.STEAM", "matrix",
     "A number of the Steam page, as zel steam gives it: saturation, or a liquid or vapour property. #N/A where "
     "the page shows T > Tsat or T < Tsat.",
     [("mode", "mode", "string", "pressure, temperature or superheated."),
      ("what", "result", "string", "saturation (the saturation temperature, or the pressure for temperature), "
                                   "h_liquid, h_vapor, rho_liquid, rho_vapor, cp_liquid, cp_vapor, mu_liquid, "
                                   "mu_vapor, k_liquid or k_vapor."),
      ("value1", "value", "any", "The pressure (pressure), or the temperature (temperature, superheated). " + VALUES),
      ("value2", "pressure", "any", "The pressure, for superheated only."),
      ("unitSystem", "unit system", "any", "Optional. english (the default), si or metric: the units of the answer."),
      ("temperatureUnit", "temperature unit", "any", "Optional. F (the default), C, R or K."),
      ("pressureUnit", "pressure unit", "any", "Optional. psia (the default), psig, bar, barg, kPa ..."),
      _GAUGE_ATM]),
    ("pdrop", "ZEL.PDROP", "matrix",
     "A number of the Pressure Drop page for a single-phase line, as zel pdrop gives it.",
     [("what", "result", "string", "velocity, pressure_drop, reynolds or friction_factor."),
      ("id", "inside diameter", "any", "The pipe's inside diameter (inches unless id unit). " + VALUES),
      *_FLUID,
      *_PIPE,
      ("pdropUnit", "pressure drop unit", "any", "Optional. psi/100 ft (the default), kPa/100 m ...")]),
    ("line", "ZEL.LINE", "matrix",
     "A figure of a whole liquid line (straight pipe, fittings and valves, elevation), as zel line gives it.",
     [("what", "result", "string", "total, straight_pipe, fittings, elevation (the drops), velocity, reynolds, "
                                   "friction_factor, pressure_drop_per_100_ft or inside_diameter_in."),
      ("pipe", "size or id", "any", "The nominal pipe size (2, 1.5, \"1-1/2\") in the schedule; or, with the "
                                    "schedule \"id\", the inside diameter (inches unless id unit). "
                                    "An inside diameter may be a cell range."),
      *_FLUID,
      ("length", "length", "any", "The length of the line (ft unless length unit). " + VALUES),
      ("fittings", "fittings", "any", "Optional. The fittings and valves as zel fittings names them: a text "
                                      "(\"90 elbow:4; gate valve\"), or a cell range whose rows name each fitting "
                                      "with its count in the next cell or after a colon."),
      ("elevation", "elevation", "any", "Optional. The rise from inlet to outlet (negative for a fall), in the "
                                        "length unit. 0 when left out."),
      ("schedule", "schedule", "any", "Optional. 40 (the default), 80, STD, XS, 10S ...; or id: the size is then "
                                      "the inside diameter."),
      *_PIPE,
      ("lengthUnit", "length unit", "any", "Optional. ft (the default), m ..."),
      ("pressureUnit", "pressure unit", "any", "Optional. The drops' unit: psi (the default), kPa, bar, "
                                               "ft liquid (head of the liquid) ..."),
      _GAUGE_ATM]),
    ("version", "ZEL.VERSION", "string", "The version of the zel functions, as zel --version gives it.", []),
]
