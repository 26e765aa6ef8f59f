"""The Calc add-in's UNO face: each function of the type library calls its twin in zelcalc.functions and turns a
refusal into IllegalArgumentException, which Calc shows as its error value Err:502, with zel's reason as the
exception's message."""
import unohelper
from com.sun.star.lang import IllegalArgumentException, XServiceInfo
from org.zelassistant.calc import XFunctions

from zelcalc import functions, signatures

IMPLEMENTATION = signatures.SERVICE


def _answer(compute, *args):
    try:
        result = compute(*args)
    except functions.Refused as e:
        raise IllegalArgumentException(str(e), None, 0) from None
    return tuple(tuple(row) for row in result)


class Functions(unohelper.Base, XFunctions, XServiceInfo):
    def __init__(self, ctx):
        self.ctx = ctx

    def convert(self, value, fromUnit, toUnit, atm, quantityName):
        return _answer(functions.convert, value, fromUnit, toUnit, atm, quantityName)

    def convertExact(self, value, fromUnit, toUnit, digits, atm, quantityName):
        return _answer(functions.convert_exact, value, fromUnit, toUnit, digits, atm, quantityName)

    def if97(self, what, name1, value1, name2, value2, unitSystem):
        return _answer(functions.if97, what, name1, value1, name2, value2, unitSystem)

    def steam(self, mode, what, value1, value2, unitSystem, temperatureUnit, pressureUnit, atm):
        return _answer(functions.steam, mode, what, value1, value2, unitSystem, temperatureUnit, pressureUnit, atm)

    def pdrop(self, what, id, flow, density, viscosity, material, roughness, idUnit, flowUnit, densityUnit,
              viscosityUnit, velocityUnit, pdropUnit):
        return _answer(functions.pdrop, what, id, flow, density, viscosity, material, roughness, idUnit, flowUnit,
                       densityUnit, viscosityUnit, velocityUnit, pdropUnit)

    def line(self, what, pipe, flow, density, viscosity, length, fittings, elevation, schedule, material, roughness,
             idUnit, flowUnit, densityUnit, viscosityUnit, velocityUnit, lengthUnit, pressureUnit, atm):
        return _answer(functions.line, what, pipe, flow, density, viscosity, length, fittings, elevation, schedule,
                       material, roughness, idUnit, flowUnit, densityUnit, viscosityUnit, velocityUnit, lengthUnit,
                       pressureUnit, atm)

    def version(self):
        return functions.version_text()

    def getImplementationName(self):
        return IMPLEMENTATION

    def supportsService(self, name):
        return name in self.getSupportedServiceNames()

    def getSupportedServiceNames(self):
        return (IMPLEMENTATION, "com.sun.star.sheet.AddIn")


g_ImplementationHelper = unohelper.ImplementationHelper()
g_ImplementationHelper.addImplementation(Functions, IMPLEMENTATION, (IMPLEMENTATION, "com.sun.star.sheet.AddIn"))
