/* Calls every function of zel.h and prints each call's answer beside the zel command that gives the same answer, a
 * JSON object a line, for tools/capi_check.py to hold against `zel --json`. Checks here what zel cannot say: the
 * message buffer's cutting, null outputs, and the same answers from many threads at once. Exit status 1 on a fault
 * found here. */
#include <math.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zel.h"

/* Counts every failed check; main turns any nonzero count into exit status 1. */
static int faults = 0;
static void fault(const char* what, const char* detail) {
    /* Faults go to stderr so that stdout carries only the JSON lines the comparison tool reads. */
    fprintf(stderr, "capi_check: %s: %s\n", what, detail);
    ++faults;
}

/* A JSON string and a JSON number (null for NaN). */
static void put_string(const char* s) {
    putchar('"');
    for (; *s; ++s) {
        /* The cast keeps bytes at or above 0x80, such as both bytes of a UTF-8 é, from comparing
           below 0x20; those bytes are written through unchanged. */
        const unsigned char c = (unsigned char)*s;
        if (c == '"' || c == '\\')
            printf("\\%c", c);
        else if (c < 0x20)
            printf("\\u%04x", c);
        else
            putchar(c);
    }
    putchar('"');
}
static void put_value(double v) {
    /* JSON has no NaN, so NaN prints as null. Other values use %.17g, which gives enough
       significant digits for a double to read back exactly. */
    if (isnan(v))
        printf("null");
    else
        printf("%.17g", v);
}
static void put_number(const char* key, double v, int comma) {
    /* The flag puts a comma before every member except the first; if97 passes its loop index, so
       only member 0 goes without one. */
    if (comma) putchar(',');
    put_string(key);
    putchar(':');
    put_value(v);
}

/* The case's head: the call, zel's arguments (NULL-ended), its status and message. */
static void head(const char* call, const char* const* args, int status, const char* message) {
    /* The object is left open: callers may add an answer member and then close it with "}\n". */
    printf("{\"call\":");
    put_string(call);
    printf(",\"zel\":[");
    /* The argument list must end in NULL, which ARGS supplies. */
    for (int i = 0; args[i]; ++i) {
        if (i) putchar(',');
        put_string(args[i]);
    }
    printf("],\"status\":%d,\"message\":", status);
    put_string(message);
}

/* Builds an unnamed array of the given strings with NULL appended. For example, ARGS("convert",
   "12", "in", "ft") is five pointers, valid for the enclosing block. */
#define ARGS(...) ((const char* const[]){__VA_ARGS__, NULL})

static void convert(int exact, double value, const char* from, const char* to, const char* property, const char* atm,
                    const char* const* args) {
    char message[512];
    double result = -1;
    const int status = exact ? zel_convert_exact(value, from, to, property, atm, &result, message, sizeof message)
                             : zel_convert(value, from, to, property, atm, &result, message, sizeof message);
    head(exact ? "zel_convert_exact" : "zel_convert", args, status, message);
    /* The answer member appears only on ZEL_OK; a refused call prints its status and message
       alone. */
    if (status == ZEL_OK) {
        printf(",\"answer\":{");
        put_number("result_value", result, 0);
        putchar('}');
    }
    printf("}\n");
}

static void if97(const char* pair, double first, double second, const char* p_unit, const char* T_unit,
                 const char* h_unit, const char* s_unit, const char* atm, const char* const* args) {
    /* The fourteen names follow the order of zel_state's fields from T to region, which the
       pointer walk below relies on. */
    static const char* keys[] = {"T", "p", "h", "s", "u", "v", "rho", "cp", "cv", "w", "mu", "k", "x", "region"};
    char message[512];
    zel_state state;
    const int status =
        zel_if97(pair, first, second, p_unit, T_unit, h_unit, s_unit, atm, &state, message, sizeof message);
    head("zel_if97", args, status, message);
    if (status == ZEL_OK) {
        const double* v = &state.T; /* the header's promise: the struct is the array of 14 */
        printf(",\"answer\":{");
        for (int i = 0; i < 14; ++i) put_number(keys[i], v[i], i);
        putchar('}');
    }
    printf("}\n");
}

static void steam(const char* mode, double first, double second, const char* t_unit, const char* p_unit,
                  const char* units, const char* atm, const char* const* args) {
    char message[512];
    zel_steam_result r;
    const int status = zel_steam(mode, first, second, t_unit, p_unit, units, atm, &r, message, sizeof message);
    head("zel_steam", args, status, message);
    if (status == ZEL_OK) {
        printf(",\"answer\":{");
        put_number("saturation", r.saturation, 0);
        printf(",\"values\":[");
        /* The ten steam values are printed as a JSON array in their own order, not keyed by name. */
        for (int i = 0; i < 10; ++i) {
            if (i) putchar(',');
            put_value(r.values[i]);
        }
        printf("]}");
    }
    printf("}\n");
}

static void pdrop(double id, double flow, double density, double viscosity, const char* material,
                  const double* roughness, const char* id_unit, const char* flow_unit, const char* density_unit,
                  const char* viscosity_unit, const char* velocity_unit, const char* pdrop_unit,
                  const char* const* args) {
    char message[512];
    zel_pdrop_result r;
    const int status = zel_pdrop(id, flow, density, viscosity, material, roughness, id_unit, flow_unit, density_unit,
                                 viscosity_unit, velocity_unit, pdrop_unit, &r, message, sizeof message);
    head("zel_pdrop", args, status, message);
    if (status == ZEL_OK) {
        printf(",\"answer\":{");
        put_number("velocity_value", r.velocity, 0);
        put_number("pressure_drop_value", r.pressure_drop, 1);
        put_number("reynolds_value", r.reynolds, 1);
        put_number("friction_factor_value", r.friction_factor, 1);
        putchar('}');
    }
    printf("}\n");
}

static void cases(void) {
    /* Named locals so pdrop can take their addresses; a NULL roughness means none given. */
    const double roughness = 0.0005, negative = -1;
    /* The version case has no status of its own, so ZEL_OK is written with an empty message. */
    head("zel_version", ARGS("--version"), ZEL_OK, "");
    printf(",\"answer\":");
    put_string(zel_version());
    printf("}\n");

    convert(0, 12, "in", "ft", NULL, NULL, ARGS("convert", "12", "in", "ft"));
    convert(0, -40, "C", "F", NULL, NULL, ARGS("convert", "-40", "C", "F"));
    convert(0, 100, "kPa", "psi", NULL, NULL, ARGS("convert", "100", "kPa", "psi"));
    convert(0, 1, "atm", "bars", "pressure", NULL, ARGS("convert", "1", "atm", "bars", "--property", "pressure"));
    convert(0, 150, "psig", "barg", NULL, NULL, ARGS("convert", "150", "psig", "barg"));
    convert(0, 0, "psig", "kPa", NULL, "12.2 psia", ARGS("convert", "0", "psig", "kPa", "--atm", "12.2 psia"));
    convert(0, 2500, "kg/h", "lb/h", NULL, NULL, ARGS("convert", "2500", "kg/h", "lb/h"));
    convert(0, 1, "MMscfd", "Nm3/h", NULL, NULL, ARGS("convert", "1", "MMscfd", "Nm3/h"));
    /* This line and the next three feed a misspelt unit, a temperature below absolute zero, length
       units under the pressure property, and an atm with non-gauge units, so the status and
       message of each are compared too. */
    convert(0, 12, "in", "fot", NULL, NULL, ARGS("convert", "12", "in", "fot"));
    convert(0, -500, "C", "F", NULL, NULL, ARGS("convert", "-500", "C", "F"));
    convert(0, 1, "in", "ft", "pressure", NULL, ARGS("convert", "1", "in", "ft", "--property", "pressure"));
    convert(0, 1, "in", "ft", NULL, "14.2 psia", ARGS("convert", "1", "in", "ft", "--atm", "14.2 psia"));
    /* Overflows: the engine traps them (zel exits 1), never a 0. */
    convert(0, 1e305, "in", "microns", NULL, NULL, ARGS("convert", "1e305", "in", "microns"));
    convert(0, 1e306, "MW", "W", NULL, NULL, ARGS("convert", "1e306", "MW", "W"));
    convert(0, 1e308, "F", "C", NULL, NULL, ARGS("convert", "1e308", "F", "C"));
    /* The exact form of the same conversions, so the exact and rounded paths are both compared
       against zel --exact. */
    convert(1, 100, "kPa", "psi", NULL, NULL, ARGS("convert", "100", "kPa", "psi", "--exact"));
    convert(1, 12, "in", "ft", NULL, NULL, ARGS("convert", "12", "in", "ft", "--exact"));
    convert(1, 0, "psig", "kPa", NULL, "12.2 psia",
            ARGS("convert", "0", "psig", "kPa", "--exact", "--atm", "12.2 psia"));
    convert(1, 300, "K", "R", NULL, NULL, ARGS("convert", "300", "K", "R", "--exact"));

    if97("ph", 10, 3000, NULL, NULL, NULL, NULL, NULL, ARGS("if97", "--p", "10", "--h", "3000"));
    if97("ph", 1, 2000, NULL, NULL, NULL, NULL, NULL, ARGS("if97", "--p", "1", "--h", "2000"));
    if97("hs", 3000, 7, NULL, NULL, NULL, NULL, NULL, ARGS("if97", "--h", "3000", "--s", "7"));
    if97("pT", 150, 500, "psig", "F", NULL, NULL, "14 psia",
         ARGS("if97", "--p", "150", "--p-unit", "psig", "--T", "500", "--T-unit", "F", "--atm", "14 psia"));
    if97("px", 150, 1, "psia", "F", "Btu/lb", NULL, NULL,
         ARGS("if97", "--p", "150", "--p-unit", "psia", "--x", "1", "--T-unit", "F", "--h-unit", "Btu/lb"));
    if97("Tx", 100, 0.5, "bar", "C", "kJ/kg", "Btu/lb-F", NULL,
         ARGS("if97", "--T", "100", "--x", "0.5", "--p-unit", "bar", "--T-unit", "C", "--h-unit", "kJ/kg", "--s-unit",
              "Btu/lb-F"));
    if97("ps", 5, 6.5, NULL, NULL, NULL, NULL, NULL, ARGS("if97", "--p", "5", "--s", "6.5"));
    if97("pT", 200, 300, NULL, NULL, NULL, NULL, NULL, ARGS("if97", "--p", "200", "--T", "300"));
    /* An unknown temperature unit, then a gauge pressure with no atm given. */
    if97("pT", 10, 300, NULL, "kelvins?", NULL, NULL, NULL,
         ARGS("if97", "--p", "10", "--T", "300", "--T-unit", "kelvins?"));
    if97("pT", -20, 300, "psig", NULL, NULL, NULL, NULL, ARGS("if97", "--p", "-20", "--p-unit", "psig", "--T", "300"));

    steam("pressure", 14.696, 0, NULL, NULL, NULL, NULL, ARGS("steam", "pressure", "14.696"));
    steam("temperature", 100, 0, "C", "bars a", "si", NULL,
          ARGS("steam", "temperature", "100", "--temperature-unit", "C", "--pressure-unit", "bars a", "--units", "si"));
    steam("superheated", 650, 250, NULL, NULL, NULL, NULL, ARGS("steam", "superheated", "650", "250"));
    steam("superheated", 300, 250, NULL, NULL, "metric", NULL,
          ARGS("steam", "superheated", "300", "250", "--units", "metric"));
    steam("pressure", 0, 0, NULL, "psig", NULL, "14.7",
          ARGS("steam", "pressure", "0", "--pressure-unit", "psig", "--atm", "14.7"));
    /* A zero pressure, then an unknown mode word, then the imperial system; modes that take one
       value pass 0 as the unused second. */
    steam("pressure", 0, 0, NULL, NULL, NULL, NULL, ARGS("steam", "pressure", "0"));
    steam("pressures", 1, 0, NULL, NULL, NULL, NULL, ARGS("steam", "pressures", "1"));
    steam("pressure", 100, 0, NULL, NULL, "imperial", NULL, ARGS("steam", "pressure", "100", "--units", "imperial"));

    pdrop(2, 10000, 62.4, 1, "Commercial Pipe", NULL, NULL, NULL, NULL, NULL, NULL, NULL,
          ARGS("pdrop", "--id", "2", "--flow", "10000", "--density", "62.4", "--viscosity", "1", "--material",
               "Commercial Pipe"));
    pdrop(50.8, 10, 998, 1, NULL, &roughness, "millimeters", "m3/hr", "kg/m3", NULL, "m/s", "kPa/100 m",
          ARGS("pdrop", "--id", "50.8", "--id-unit", "millimeters", "--flow", "10", "--flow-unit", "m3/hr", "--density",
               "998", "--density-unit", "kg/m3", "--viscosity", "1", "--roughness", "0.0005", "--velocity-unit", "m/s",
               "--pdrop-unit", "kPa/100 m"));
    pdrop(2, 100, 62.3, 1, NULL, NULL, NULL, "gpm", NULL, NULL, NULL, NULL,
          ARGS("pdrop", "--id", "2", "--flow", "100", "--flow-unit", "gpm", "--density", "62.3", "--viscosity", "1"));
    /* Extreme id and flow, zero flow, a misspelt flow unit and a negative roughness; each is
       compared with zel's own status and message. */
    pdrop(1e-300, 1e300, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
          ARGS("pdrop", "--id", "1e-300", "--flow", "1e300", "--density", "1", "--viscosity", "1"));
    pdrop(2, 0, 62.4, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
          ARGS("pdrop", "--id", "2", "--flow", "0", "--density", "62.4", "--viscosity", "1"));
    pdrop(2, 10, 62.4, 1, NULL, NULL, NULL, "gpn", NULL, NULL, NULL, NULL,
          ARGS("pdrop", "--id", "2", "--flow", "10", "--flow-unit", "gpn", "--density", "62.4", "--viscosity", "1"));
    pdrop(2, 10, 62.4, 1, "Commercial Pipe", &negative, NULL, NULL, NULL, NULL, NULL, NULL,
          ARGS("pdrop", "--id", "2", "--flow", "10", "--density", "62.4", "--viscosity", "1", "--material",
               "Commercial Pipe", "--roughness", "-1"));
}

/* The message buffer: cut at a whole character and always ended, whatever its size; NULL or 0 bytes writes nothing. */
static void check_messages(void) {
    /* cut is 8 bytes, and the loop below tries every buffer size from 1 to 8. */
    char full[512], cut[8];
    double r = 0;
    /* "é" is two bytes: a cut inside it would leave half a character. */
    zel_convert(1, "in", "fééét", NULL, NULL, &r, full, sizeof full);
    const size_t whole = strlen(full);
    for (size_t size = 1; size <= sizeof cut; ++size) {
        /* Filling with X means a missing terminator shows up as a length of at least size. */
        memset(cut, 'X', sizeof cut);
        if (zel_convert(1, "in", "fééét", NULL, NULL, &r, cut, size) != ZEL_REFUSED) fault("cut", "not refused");
        const size_t n = strlen(cut);
        /* Each cut must end inside its buffer and be a prefix of the full message. The byte after
           it must not be a UTF-8 continuation byte (0x80 to 0xBF), so no é is split between its
           two bytes. */
        if (n >= size || strncmp(cut, full, n) != 0 ||
            (n < whole && (unsigned char)full[n] >= 0x80 && (unsigned char)full[n] < 0xc0))
            fault("a message cut to its buffer", cut);
    }
    /* A NULL buffer with a nonzero size must still report the refusal. */
    if (zel_convert(1, "in", "fot", NULL, NULL, &r, NULL, 100) != ZEL_REFUSED) fault("no buffer", "not refused");
    cut[0] = 'X';
    /* With size 0 the buffer must be left untouched, so cut[0] stays 'X'. */
    if (zel_convert(1, "in", "ft", NULL, NULL, &r, cut, 0) != ZEL_OK || cut[0] != 'X') fault("0 bytes", "written");
    /* A successful call must still end the buffer, leaving an empty message. */
    if (zel_convert(12, "in", "ft", NULL, NULL, &r, full, sizeof full) != ZEL_OK || full[0] != '\0')
        fault("an answer's message", full);
    /* Outputs and names not given are refused, never read or written through. */
    if (zel_convert(1, "in", "ft", NULL, NULL, NULL, full, sizeof full) != ZEL_REFUSED) fault("null result", full);
    if (zel_convert(1, NULL, "ft", NULL, NULL, &r, full, sizeof full) != ZEL_REFUSED) fault("null from_unit", full);
    if (zel_if97(NULL, 1, 2, NULL, NULL, NULL, NULL, NULL, NULL, full, sizeof full) != ZEL_REFUSED)
        fault("null pair", full);
    if (zel_steam("pressure", 14.7, 0, NULL, NULL, NULL, NULL, NULL, full, sizeof full) != ZEL_REFUSED)
        fault("null steam result", full);
    if (zel_pdrop(2, 1, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, full, sizeof full) != ZEL_REFUSED)
        fault("null pdrop result", full);
}

/* Threads computing at once give each the answer one thread gives: nothing is shared between calls. */
enum { kThreads = 4, kRounds = 300 };
/* Filled on the main thread before any thread starts; the threads only read them. */
static double expected[3], converted[7];
/* failed points at this thread's own slot, so threads never write the same memory. */
static void* compute(void* failed) {
    char message[256];
    for (int i = 0; i < kRounds; ++i) {
        double c = 0;
        zel_state s;
        zel_steam_result st;
        zel_pdrop_result pd;
        /* The refused conversion's message must contain 'ft' in quotes, so a message garbled by
           another thread fails the check. */
        const int refused = zel_convert(1, "in", "fot", NULL, NULL, &c, message, sizeof message);
        if (refused != ZEL_REFUSED || strstr(message, "'ft'") == NULL ||
            zel_convert_exact(100 + i % 7, "kPa", "psi", NULL, NULL, &c, message, sizeof message) != ZEL_OK ||
            zel_if97("ph", 10, 3000, NULL, NULL, NULL, NULL, NULL, &s, message, sizeof message) != ZEL_OK ||
            zel_steam("superheated", 650, 250, NULL, NULL, NULL, NULL, &st, message, sizeof message) != ZEL_OK ||
            zel_pdrop(2, 10000, 62.4, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &pd, message,
                      sizeof message) != ZEL_OK ||
            c != converted[i % 7] || s.T != expected[0] || st.values[1] != expected[1] ||
            pd.pressure_drop != expected[2])
            *(int*)failed = 1;
    }
    return NULL;
}
static void check_threads(void) {
    char message[256];
    zel_state s;
    zel_steam_result st;
    zel_pdrop_result pd;
    /* Reference answers from the main thread alone, before any other thread runs. */
    zel_if97("ph", 10, 3000, NULL, NULL, NULL, NULL, NULL, &s, message, sizeof message);
    zel_steam("superheated", 650, 250, NULL, NULL, NULL, NULL, &st, message, sizeof message);
    zel_pdrop(2, 10000, 62.4, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &pd, message, sizeof message);
    expected[0] = s.T, expected[1] = st.values[1], expected[2] = pd.pressure_drop;
    for (int i = 0; i < 7; ++i)
        zel_convert_exact(100 + i, "kPa", "psi", NULL, NULL, &converted[i], message, sizeof message);
    pthread_t threads[kThreads];
    int failed[kThreads] = {0};
    /* Every thread gets its own failed slot, read only after that thread is joined. */
    for (int t = 0; t < kThreads; ++t) pthread_create(&threads[t], NULL, compute, &failed[t]);
    for (int t = 0; t < kThreads; ++t) {
        pthread_join(threads[t], NULL);
        if (failed[t]) fault("threads", "an answer differs from one thread's");
    }
}

int main(void) {
    /* The cases print the JSON lines first; the message and thread checks write only to stderr, so
       stdout stays line-by-line JSON for the comparison tool. */
    cases();
    check_messages();
    check_threads();
    /* The exit status reflects only the checks in this program; agreement with zel is judged by
       the Python tool from the printed lines. */
    return faults ? 1 : 0;
}
