/* zel.h: ZEL Assistant's engine for C and every language that calls C (libzel, zel.dll).
 *
 * Each function answers as the zel command does for the same inputs (`zel ... --json`), by the same engine: names
 * and words are those zel takes, numbers are doubles, and a refusal's reason is zel's, naming the parameter of this
 * header where zel names its option ("to_unit: 'fot' is not a unit of Length; did you mean 'ft'?").
 *
 * Every function returns a status: ZEL_OK (0) with its answer written, or no answer and why:
 *   ZEL_TRAPPED (1)  the engine trapped a run-time error while computing (an overflow, a division by zero): where
 *                    zel exits 1;
 *   ZEL_REFUSED (2)  an input is refused (a unknown name, a value out of range): where zel exits 2;
 *   ZEL_FAILED  (4)  the library could not work (out of memory).
 * The reason goes into `message`, a buffer of `size` bytes the caller owns: always ended by a NUL, cut short (at a
 * whole UTF-8 character) when it does not fit, and "" after ZEL_OK. `message` may be NULL (or `size` 0) for no text.
 * The answer's outputs are left as they were unless the status is ZEL_OK.
 *
 * Texts are UTF-8 and ended by a NUL. A name given as NULL takes its default, as an option zel is not given.
 * No function keeps state between calls or shares any between threads: calls run side by side in any number of
 * threads, and a zel_line belongs to the thread using it. No C++ exception leaves the library.
 */
#ifndef ZEL_H
#define ZEL_H

#include <stddef.h>

#if defined(_WIN32)
#if defined(ZEL_BUILDING)
#define ZEL_API __declspec(dllexport)
#elif defined(ZEL_STATIC)
#define ZEL_API
#else
#define ZEL_API __declspec(dllimport)
#endif
#define ZEL_CALL __stdcall
#else
#define ZEL_API __attribute__((visibility("default")))
#define ZEL_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum { ZEL_OK = 0, ZEL_TRAPPED = 1, ZEL_REFUSED = 2, ZEL_FAILED = 4 };

/* The library's version, "1.01": the same as zel --version's. */
ZEL_API const char* ZEL_CALL zel_version(void);

/* Conversion by unit names, as `zel convert VALUE FROM TO --json` gives result_value: the Units page's figure (its
 * tables' factors for a pair of its units, else the units' definitions; fifteen significant digits).
 * property: the quantity when from_unit alone would pick another, or NULL.
 * atm: the atmosphere of a gauge pressure as zel's --atm takes it ("14.2 psia", or a number in the gauge unit's
 * absolute unit), only with a gauge unit; NULL for 1 atm. */
ZEL_API int ZEL_CALL zel_convert(double value, const char* from_unit, const char* to_unit, const char* property,
                                 const char* atm, double* result, char* message, size_t size);
/* The same by every factor's definition, in full: `zel convert --exact`. */
ZEL_API int ZEL_CALL zel_convert_exact(double value, const char* from_unit, const char* to_unit, const char* property,
                                       const char* atm, double* result, char* message, size_t size);

/* A state of IAPWS-IF97, as `zel if97 --json` gives it: T, p, h, s, u, v, rho, cp, cv, w, mu, k, x, region, in this
 * order (an array of 14 doubles is the same). NaN where the state has no such value: x of a single phase; cp, cv, w,
 * mu, k of a mixture. */
typedef struct zel_state {
    double T, p, h, s, u, v, rho, cp, cv, w, mu, k, x, region;
} zel_state;
/* The state from two of p, T, h, s and x: pair is "pT", "ph", "ps", "hs", "px" or "Tx", first and second its values
 * in that order. p_unit, T_unit, h_unit (also u's) and s_unit (also cp's and cv's) are any names zel takes; NULL for
 * MPa, K, kJ/kg and kJ/kg-K. v, rho, w, mu and k are in SI (m3/kg, kg/m3, m/s, Pa.s, W/m-K). atm: as for
 * zel_convert, with a gauge p_unit. */
ZEL_API int ZEL_CALL zel_if97(const char* pair, double first, double second, const char* p_unit, const char* T_unit,
                              const char* h_unit, const char* s_unit, const char* atm, zel_state* state, char* message,
                              size_t size);

/* The Steam page's numbers, as `zel steam --json` gives them: the sentence's number (the saturation temperature or
 * pressure, or for superheated steam its saturation temperature) and the ten values, each row's liquid then vapor.
 * NaN where the page shows a text ("T > Tsat"). */
typedef struct zel_steam_result {
    double saturation;
    double values[10]; /* enthalpy, density, specific heat, viscosity, thermal conductivity: liquid, vapor each */
} zel_steam_result;
/* mode: "pressure" (first is the pressure), "temperature" (first is the temperature) or "superheated" (first the
 * temperature, second the pressure; second is not read otherwise). temperature_unit (NULL: F), pressure_unit (NULL:
 * psia) and units ("english", "si" or "metric"; NULL: english) as zel steam takes them; atm with a gauge
 * pressure_unit, as zel steam --atm takes it. */
ZEL_API int ZEL_CALL zel_steam(const char* mode, double first, double second, const char* temperature_unit,
                               const char* pressure_unit, const char* units, const char* atm, zel_steam_result* result,
                               char* message, size_t size);

/* The Pressure Drop page's figures, as `zel pdrop --json` gives them; NaN where the page shows a text. */
typedef struct zel_pdrop_result {
    double velocity, pressure_drop, reynolds, friction_factor;
} zel_pdrop_result;
/* The page's four numbers in its units: id_unit (NULL: inches), flow_unit (lb/hr), density_unit (lb/cft),
 * viscosity_unit (Centipoises), velocity_unit (ft/s), pdrop_unit (psi/100 ft), any name zel pdrop takes. material:
 * the page's name (NULL: Drawn Tubing, or User Defined when a roughness is given); roughness: the address of a User
 * Defined material's roughness in feet, or NULL for none. */
ZEL_API int ZEL_CALL zel_pdrop(double id, double flow, double density, double viscosity, const char* material,
                               const double* roughness, const char* id_unit, const char* flow_unit,
                               const char* density_unit, const char* viscosity_unit, const char* velocity_unit,
                               const char* pdrop_unit, zel_pdrop_result* result, char* message, size_t size);

#ifdef __cplusplus
}
#endif

#endif /* ZEL_H */
