from typing import Literal, Sequence, TypedDict, overload

import numpy as np
import numpy.typing as npt

from . import if97 as if97

@overload
def convert(value: float, from_unit: str, to_unit: str, property: str | None = ..., *, exact: bool = ...,
            digits: int | None = ..., text: Literal[False] = ..., atm: str | float | None = ..., rounded: bool = ...) -> float: ...
@overload
def convert(value: npt.ArrayLike, from_unit: str, to_unit: str, property: str | None = ..., *, exact: bool = ...,
            digits: int | None = ..., text: Literal[False] = ..., atm: str | float | None = ..., rounded: bool = ...) -> npt.NDArray[np.float64]: ...
@overload
def convert(value: npt.ArrayLike, from_unit: str, to_unit: str, property: str | None = ..., *, exact: bool = ...,
            digits: int | None = ..., text: Literal[True], atm: str | float | None = ..., rounded: bool = ...) -> str | npt.NDArray[np.object_]: ...
def units(property: str | None = ...) -> list[str]: ...
def steam(mode: str, first: npt.ArrayLike, second: npt.ArrayLike | None = ...,
          *, temperature_unit: str = ..., pressure_unit: str = ..., units: str = ...,
          atm: str | float | None = ...) -> dict[str, npt.NDArray[np.float64]]: ...
def pdrop(id: npt.ArrayLike, flow: npt.ArrayLike, density: npt.ArrayLike, viscosity: npt.ArrayLike, *,
          material: str | None = ..., roughness: float | None = ..., id_unit: str = ..., flow_unit: str = ...,
          density_unit: str = ..., viscosity_unit: str = ..., velocity_unit: str = ...,
          pdrop_unit: str = ..., rounded: bool = ...) -> dict[str, npt.NDArray[np.float64]]: ...
class LinePart(TypedDict):
    name: str
    count: int
    k: npt.NDArray[np.float64]
    pressure_drop: npt.NDArray[np.float64]
def line(*, size: str | float | None = ..., schedule: str | None = ..., id: npt.ArrayLike | None = ...,
         flow: npt.ArrayLike | None = ..., density: npt.ArrayLike | None = ..., viscosity: npt.ArrayLike | None = ...,
         length: npt.ArrayLike | None = ..., elevation: npt.ArrayLike | None = ..., fittings: Sequence[str] = ...,
         material: str | None = ..., roughness: float | None = ..., gas: bool = ...,
         molecular_weight: npt.ArrayLike | None = ..., temperature: npt.ArrayLike | None = ...,
         inlet_pressure: npt.ArrayLike | None = ..., outlet_pressure: npt.ArrayLike | None = ...,
         z: npt.ArrayLike | None = ..., id_unit: str = ..., flow_unit: str = ..., density_unit: str = ...,
         viscosity_unit: str = ..., velocity_unit: str = ..., length_unit: str = ..., pressure_unit: str = ...,
         temperature_unit: str = ...,
         atm: str | float | None = ...) -> dict[str, npt.NDArray[np.float64] | list[LinePart]]: ...
def pipes(schedule: str | None = ...) -> list[dict[str, str | float]]: ...
def fittings() -> list[dict[str, str | float | bool]]: ...
