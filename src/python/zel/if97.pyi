import numpy as np
import numpy.typing as npt

def state(*, p: npt.ArrayLike | None = ..., T: npt.ArrayLike | None = ..., h: npt.ArrayLike | None = ...,
          s: npt.ArrayLike | None = ..., x: npt.ArrayLike | None = ..., p_unit: str = ..., T_unit: str = ...,
          h_unit: str = ..., s_unit: str = ..., atm: str | float | None = ...) -> dict[str, npt.NDArray[np.float64]]: ...
