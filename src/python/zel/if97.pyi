import numpy as np
import numpy.typing as npt

def state(*, p: npt.ArrayLike | None = ..., T: npt.ArrayLike | None = ..., h: npt.ArrayLike | None = ...,
          s: npt.ArrayLike | None = ..., x: npt.ArrayLike | None = ..., p_unit: str | None = ...,
          T_unit: str | None = ..., h_unit: str | None = ..., s_unit: str | None = ..., units: str | None = ...,
          atm: str | float | None = ...) -> dict[str, npt.NDArray[np.float64] | npt.NDArray[np.str_]]: ...
