#!/usr/bin/env python3
"""Derives the default climate cases of the heat and moisture program (climate zone I, twelve months).

Outdoor temperature: monthly mean of climate zone I (Helsinki-Vantaa) of the Finnish energy decree,
as collected in data/reference/FINNISH-REFERENCE.md, section 1.1.
Outdoor relative humidity: monthly mean of the hourly RH of the test reference year TRY2020 for
Vantaa (Ilmatieteen laitos, lokakuu 2020; licence CC BY 4.0, attribution "Ilmatieteen laitos").
Indoor: 21 degC; vapour content = outdoor content + moisture excess of humidity class 2 of
RIL 107-2012 (5 g/m3 at or below +5 degC, 2 g/m3 at or above +15 degC, linear between), converted to
relative humidity with the EN ISO 13788 saturation pressure and the program's own gas constant
(461.4 J/(kg K), absolute temperature T + 273), so that the program shows the same contents back.

Usage: derive-vaskila-climate.py [TRY2020 csv] [output csv]
Writes the climate-case text file (UTF-8; the build converts it to Windows-1252).
"""
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
TRY_DEFAULT = os.path.join(ROOT, "data/reference/try2020/Vantaa-TRY2020.csv")
OUT_DEFAULT = os.path.join(ROOT, "data/vaskila/oletusilmasto.csv")

# Zone I monthly mean outdoor temperature, degC (FINNISH-REFERENCE.md 1.1, sources S1 = S2).
ZONE1_T = [-3.97, -4.50, -2.58, 4.50, 10.76, 14.23, 17.30, 16.05, 10.53, 6.20, 0.50, -2.19]
MONTHS = ["Tammikuu", "Helmikuu", "Maaliskuu", "Huhtikuu", "Toukokuu", "Kesäkuu", "Heinäkuu",
          "Elokuu", "Syyskuu", "Lokakuu", "Marraskuu", "Joulukuu"]
DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
T_INDOOR = 21.0  # degC
R_VAPOUR = 461.4  # J/(kg K), as the program converts content and pressure


def saturation_pressure(t):
    """EN ISO 13788 saturation vapour pressure in Pa (over ice below 0 degC)."""
    if t >= 0.0:
        return 610.5 * math.exp(17.269 * t / (237.3 + t))
    return 610.5 * math.exp(21.875 * t / (265.5 + t))


def saturation_content(t):
    """Saturation vapour content in g/m3 with the program's gas constant."""
    return saturation_pressure(t) / (R_VAPOUR * (t + 273.0)) * 1000.0


def moisture_excess(t_out):
    """Indoor moisture excess of humidity class 2 (RIL 107-2012), g/m3."""
    if t_out <= 5.0:
        return 5.0
    if t_out >= 15.0:
        return 2.0
    return 5.0 + (t_out - 5.0) * (2.0 - 5.0) / 10.0


def monthly_rh(path):
    sums = [0.0] * 12
    counts = [0] * 12
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or line.startswith("STEP"):
                continue
            fields = line.strip().split(";")
            if len(fields) < 7:
                continue
            month = int(fields[2])
            sums[month - 1] += float(fields[6])
            counts[month - 1] += 1
    for m in range(12):
        if counts[m] != DAYS[m] * 24:
            raise SystemExit(f"month {m + 1}: {counts[m]} hours, expected {DAYS[m] * 24}")
    return [sums[m] / counts[m] for m in range(12)]


def main():
    try_path = sys.argv[1] if len(sys.argv) > 1 else TRY_DEFAULT
    out_path = sys.argv[2] if len(sys.argv) > 2 else OUT_DEFAULT
    rh_out = monthly_rh(try_path)
    lines = ["[Ilmastovyöhyke I: Tu energiamääräys 2017 (vyöhyke I), RHu TRY2020 Vantaa"
             " (Ilmatieteen laitos, CC BY 4.0), sisä 21 C, kosteuslisä RIL 107-2012 luokka 2]",
             "Ilmastovyöhyke I (Helsinki-Vantaa);0;0;50;50;-1"]
    for m in range(12):
        t_out = ZONE1_T[m]
        v_out = rh_out[m] / 100.0 * saturation_content(t_out)
        v_in = v_out + moisture_excess(t_out)
        rh_in = v_in / saturation_content(T_INDOOR) * 100.0
        hours = DAYS[m] * 24
        lines.append(f"{MONTHS[m]};{t_out:.2f};{T_INDOOR:.2f};{rh_out[m]:.1f};{rh_in:.1f};{hours}")
    with open(out_path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    print(f"wrote {out_path}")


if __name__ == "__main__":
    main()
